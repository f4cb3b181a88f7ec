/*
 * Computes one picture of the animation from the time alone. The sprites are placed by building
 * SVG groups, which are rasterised onto a white canvas, while the letters are drawn straight onto
 * it between the banner and the player. The name follows the banner's current placement, but the
 * player and dust use its resting height, so the banner has to be still before the player lands.
 */
#include "LogoSting.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kInk = 0xFF2B2D42u; // outline and text colour of the art

// The banner: 768 × 192 art, anchored at the bottom-middle of its ribbon (384, 150).
constexpr double kBannerScale = 0.56;
constexpr double kBannerAnchorX = 384, kBannerAnchorY = 150;
constexpr double kBannerRibbonTop = 24; // top edge of the ribbon in the art
constexpr double kBannerTextY = 80;     // middle of the text box in the art
constexpr double kBannerX = 320, kBannerRestY = 240;
// The last banner squash ends at 0.58 + 0.16 = 0.74 s, well before the player appears at 1.0 s.
constexpr double kDropEnd = 0.36, kBounceEnd = 0.58;

// The player: 128 × 128 art standing on (64, 125); the body's middle is 51 art pixels above.
constexpr double kPlayerScale = 0.78;
constexpr double kPlayerFootX = 64, kPlayerFootY = 125, kPlayerBody = 51;
constexpr double kHopStart = 1.0, kHopLand = 1.4, kFlipStart = 1.6, kFlipLand = 2.0;
constexpr double kStandX = 320;

constexpr double kLettersStart = 0.6, kLetterStep = 0.045, kLetterPop = 0.18;

double Lerp(double a, double b, double u) { return a + (b - a) * u; }
double Clamp01(double u) { return std::clamp(u, 0.0, 1.0); }
double SmoothStep(double u) { return u * u * (3 - 2 * u); }

// Runs from 0 to 1 but overshoots on the way, peaking at about 1.12 near u = 0.56, which gives the
// letters their pop.
double BackOut(double u) {
  constexpr double s = 1.9;
  double v = u - 1;
  return 1 + v * v * ((s + 1) * v + s);
}

/// Squash of a landing `dt` seconds ago: a dip that springs back and settles.
double Squash(double dt, double depth, double length) {
  // Zero outside its window, so callers can add up several landings without checking which one is
  // current.
  if (dt < 0 || dt >= length) return 0;
  double u = dt / length;
  // Starts at full depth, crosses zero at a third of the length, swings to minus a third of the
  // depth at two thirds, and fades to zero at the end.
  return depth * std::cos(u * std::numbers::pi * 1.5) * (1 - u);
}

std::string Group(const std::string& transform, const std::string& body) {
  return "<g transform=\"" + transform + "\">" + body + "</g>";
}

// Fixed notation keeps exponents out of the SVG text; a tiny value becomes 0.000000.
std::string Num(double v) {
  std::ostringstream s;
  s.precision(6);
  s << std::fixed << v;
  return s.str();
}

/// Where the player's feet rest on the banner.
double StandY() { return kBannerRestY - (kBannerAnchorY - kBannerRibbonTop) * kBannerScale + 1; }

} // namespace

LogoSting::LogoSting(const std::string& artDir, const std::string& fontFile)
    : banner_(artDir + "/UI/title_banner.svg"),
      idle0_(artDir + "/Player/idle_0.svg"),
      idle1_(artDir + "/Player/idle_1.svg"),
      jump_(artDir + "/Player/jump.svg"),
      fall_(artDir + "/Player/fall.svg"),
      name_(fontFile, 44, "TRICKFALL", kInk) {}

LogoSting::Placement LogoSting::BannerAt(double t) {
  Placement p{kBannerX, kBannerRestY};
  if (t < kDropEnd) {
    double u = t / kDropEnd;
    // Falls with growing speed from y = -100 at t = 0, through -15 at half time, to 240.
    p.y = kBannerRestY - 340 * (1 - u * u);
    return p;
  }
  // Half a sine wave, zero at both ends, so the bounce joins the drop and the rest without a jump.
  // It peaks 16 pixels up at 0.47 s.
  if (t < kBounceEnd) p.y -= 16 * std::sin(std::numbers::pi * (t - kDropEnd) / (kBounceEnd - kDropEnd));
  double squash = Squash(t - kDropEnd, 0.16, 0.22) + Squash(t - kBounceEnd, 0.06, 0.16);
  p.sy = 1 - squash;
  p.sx = 1 + squash * 0.5;
  return p;
}

std::string LogoSting::BannerGroup(const Placement& p) const {
  // SVG applies these from right to left: the anchor moves to the origin, is scaled there, then
  // goes to its place. Squashing therefore leaves the anchor still.
  return Group(
      "translate(" + Num(p.x) + " " + Num(p.y) + ") scale(" + Num(kBannerScale * p.sx) + " " +
          Num(kBannerScale * p.sy) + ") translate(" + Num(-kBannerAnchorX) + " " + Num(-kBannerAnchorY) + ")",
      banner_.body());
}

std::string LogoSting::PlayerGroup(double t) const {
  if (t < kHopStart) return "";
  Placement p{kStandX, StandY()};
  const SvgArt* art = &idle0_;
  // 240 - 126 × 0.56 + 1 = 170.44.
  double ground = StandY();
  if (t < kHopLand) {
    // In from the lower left in one arc.
    auto arcY = [&](double u) { return Lerp(ground + 110, ground, u) - 4 * 130 * u * (1 - u); };
    double u = (t - kHopStart) / (kHopLand - kHopStart);
    p.x = Lerp(-80, kStandX, u);
    p.y = arcY(u);
    // Canvas y grows downward, so a smaller y slightly later means the player is still rising. The
    // pose changes near u = 0.6.
    bool rising = arcY(u + 0.01) < p.y;
    art = rising ? &jump_ : &fall_;
    p.angle = rising ? -8 : 8;
  } else if (t >= kFlipStart && t < kFlipLand) {
    // The trick: a backflip on the spot.
    double u = (t - kFlipStart) / (kFlipLand - kFlipStart);
    p.y = ground - 4 * 72 * u * (1 - u);
    // Half turned at the top of the 72 pixel hop, and a full turn on landing, which matches the
    // unrotated standing pose that follows.
    p.angle = -360 * SmoothStep(u);
    art = u < 0.5 ? &jump_ : &fall_;
  } else {
    double squash = Squash(t - kHopLand, 0.24, 0.26) + Squash(t - kFlipLand, 0.2, 0.26);
    p.sy = 1 - squash;
    p.sx = 1 + squash * 0.7;
    // At 2.35 s, 0.35 / 0.2 truncates to 1 and idle1_ shows; at 2.45 s it gives 2 and idle0_
    // returns.
    bool breathing = t > kFlipLand + 0.3 && static_cast<int>((t - kFlipLand) / 0.2) % 2 == 1;
    art = breathing ? &idle1_ : &idle0_;
  }
  // The rotation is applied after the scaling, so its pivot is in canvas pixels: 39.78 above the
  // feet when unsquashed.
  double pivotY = -kPlayerBody * kPlayerScale * p.sy;
  return Group(
      "translate(" + Num(p.x) + " " + Num(p.y) + ") rotate(" + Num(p.angle) + " 0 " + Num(pivotY) + ") scale(" +
          Num(kPlayerScale * p.sx) + " " + Num(kPlayerScale * p.sy) + ") translate(" + Num(-kPlayerFootX) + " " +
          Num(-kPlayerFootY) + ")",
      art->body());
}

std::string LogoSting::DustGroup(double t) const {
  std::string puffs;
  for (double landed : {kHopLand, kFlipLand}) {
    // Each landing raises dust for 0.3 s, as two puffs per side that shrink to nothing while
    // drifting from 34 to 68 pixels out.
    double u = (t - landed) / 0.3;
    if (u < 0 || u >= 1) continue;
    double r = 9 * (1 - u);
    for (int side : {-1, 1}) {
      double x = kStandX + side * (34 + 34 * SmoothStep(u)), y = StandY() - 6 - 8 * u;
      puffs += "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) + "\" r=\"" + Num(r) +
               "\" fill=\"#DDE6F0\" stroke=\"#2B2D42\" stroke-width=\"3\"/>";
      puffs += "<circle cx=\"" + Num(x + side * 13 * (1 - u * 0.5)) + "\" cy=\"" + Num(y + 3) + "\" r=\"" +
               Num(r * 0.6) + "\" fill=\"#DDE6F0\" stroke=\"#2B2D42\" stroke-width=\"3\"/>";
    }
  }
  return puffs;
}

void LogoSting::DrawName(Picture& canvas, double t, const Placement& banner) const {
  int left = static_cast<int>(std::lround(banner.x - name_.width() / 2.0));
  // Scaled by the banner's squash so the name stays in its text box; at rest this is 240 - 70 ×
  // 0.56 = 200.8.
  double middle = banner.y - (kBannerAnchorY - kBannerTextY) * kBannerScale * banner.sy;
  int top = static_cast<int>(std::lround(middle - name_.height() / 2.0));
  for (int i = 0; i < name_.letterCount(); ++i) {
    // Letter 0 starts at 0.6 s and letter 8 at 0.96 s, reaching full size at 1.14 s. The clamp
    // then holds it there.
    double u = (t - kLettersStart - i * kLetterStep) / kLetterPop;
    if (u <= 0) continue;
    name_.DrawLetter(canvas, i, static_cast<float>(BackOut(Clamp01(u))), left, top);
  }
}

Picture LogoSting::Frame(double t) const {
  Picture canvas(kWidth, kHeight, kWhite);
  Placement banner = BannerAt(t);
  canvas.Over(SvgArt::Rasterise(BannerGroup(banner), kWidth, kHeight), 0, 0);
  DrawName(canvas, t, banner);
  // Dust comes first in the string, so the player is painted over it. Before the hop both are
  // empty and the second rasterising is skipped.
  std::string front = DustGroup(t) + PlayerGroup(t);
  if (!front.empty()) canvas.Over(SvgArt::Rasterise(front, kWidth, kHeight), 0, 0);
  return canvas;
}
