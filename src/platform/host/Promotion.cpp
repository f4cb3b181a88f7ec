/*
 * Draws a full-screen promotion card and handles its presses, with a countdown if it is rewarded.
 * LayoutFor computes the boxes that both TakePointers and DrawOverlay use, so what is pressed
 * matches what is drawn. Step advances the watched time and fires the completed event once;
 * presses fire the clicked and closed events, through which the owner reacts. Sizes are design
 * units scaled to the screen, and y grows upwards.
 */
#include "platform/host/Promotion.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/render/Painter.h"
#include "platform/render/Screen.h"

namespace platform {
namespace {
// The art's palette.
constexpr Color kDim{0.05f, 0.06f, 0.1f, 0.72f};
constexpr Color kInk{0.169f, 0.176f, 0.259f, 1};         // #2B2D42
constexpr Color kCreamShadow{0.918f, 0.863f, 0.725f, 1}; // #EADCB9
constexpr Color kGo{0.024f, 0.839f, 0.627f, 1};          // #06D6A0
constexpr Color kGoShadow{0.02f, 0.671f, 0.502f, 1};     // #05AB80
constexpr Color kStar{1.0f, 0.82f, 0.4f, 1};             // #FFD166
constexpr Color kPink{0.937f, 0.278f, 0.435f, 1};        // #EF476F
constexpr Color kWhite{1, 1, 1, 1};
// DrawCard picks one by a hash of the title's name, so tones can be added or removed here without
// other changes.
constexpr Color kIconTones[] = {
    {1.0f, 0.698f, 0.247f, 1},   {0.247f, 0.655f, 0.839f, 1}, {0.361f, 0.788f, 0.42f, 1},
    {0.937f, 0.278f, 0.435f, 1}, {0.024f, 0.839f, 0.627f, 1}, {1.0f, 0.82f, 0.4f, 1}};
const std::string kPanel = "Art/UI/panel";
const std::string kCloseButton = "Art/UI/button_close";

// Built from a full-height middle, two side strips and a disc in each corner. The pieces overlap,
// so a translucent colour would show darker patches; callers pass opaque ones.
void RoundRect(Painter& painter, const Rect& r, float radius, Color c) {
  // Keeps the inner widths from going negative in narrow boxes: a progress fill 6.8 wide and 10
  // high asks for radius 5 and gets 3.4.
  radius = std::min({radius, r.width / 2, r.height / 2});
  painter.FillRect({r.x + radius, r.y, r.width - 2 * radius, r.height}, c);
  painter.FillRect({r.x, r.y + radius, radius, r.height - 2 * radius}, c);
  painter.FillRect({r.xMax() - radius, r.y + radius, radius, r.height - 2 * radius}, c);
  for (Vec2 corner :
       {Vec2{r.x + radius, r.y + radius}, Vec2{r.xMax() - radius, r.y + radius}, Vec2{r.x + radius, r.yMax() - radius},
        Vec2{r.xMax() - radius, r.yMax() - radius}})
    painter.Disc(corner, radius, c);
}

/// The first character of a UTF-8 text.
std::string FirstCharacter(const std::string& text) {
  if (text.empty()) return "?";
  auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte tells the length: "广" starts with 0xE5, which is below 0xF0, so three bytes are
  // taken. The min below copes with text cut off in mid-character.
  size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return text.substr(0, std::min(n, text.size()));
}

// Press and release must both fall inside, so sliding off a button before letting go cancels it.
bool PressedInside(const Pointer& p, const Rect& r) { return r.Contains(p.pressPosition) && r.Contains(p.position); }
} // namespace

Promotion::Promotion(HouseAdTitle title, float rewardSeconds, bool chinese, Events events)
    : title_(std::move(title)), rewardSeconds_(rewardSeconds), chinese_(chinese), events_(std::move(events)) {}

Promotion::Layout Promotion::LayoutFor(float width, float height) {
  // The smaller ratio makes the card fit both ways. At 1334 x 750 the unit is 1 and the card sits
  // at (287, 160), 760 by 430. At 400 x 300 the ratio is about 0.3, so the floor of 0.4 applies
  // and the card is 304 by 172.
  float unit = std::max(0.4f, std::min(width / 1334.0f, height / 750.0f));
  Layout l;
  float w = 760 * unit, h = 430 * unit;
  l.card = {(width - w) / 2, (height - h) / 2, w, h};
  float c = 84 * unit;
  // Starts 0.7 of its size inside the card's corner, so the other 0.3 hangs over the top and right
  // edges.
  l.close = {l.card.xMax() - c * 0.7f, l.card.yMax() - c * 0.7f, c, c};
  l.icon = {l.card.x + 48 * unit, l.card.yMax() - 48 * unit - 150 * unit, 150 * unit, 150 * unit};
  l.button = {l.card.center().x - 150 * unit, l.card.y + 64 * unit, 300 * unit, 84 * unit};
  l.countdown = {l.card.x + 24 * unit, l.card.yMax() + 18 * unit, 320 * unit, 56 * unit};
  l.progress = {l.card.x + 40 * unit, l.card.y + 30 * unit, l.card.width - 80 * unit, 10 * unit};
  return l;
}

int Promotion::secondsLeft() const {
  double left = std::max(0.0, rewardSeconds_ - watched_);
  // Rounds up, so 4.8 s left reads 5 and 0 appears only at the end. The small subtraction keeps
  // 3.0000001 from reading 4.
  return static_cast<int>(std::ceil(left - 1e-6));
}

void Promotion::Step(float dt) {
  if (!rewarded() || completed_) return;
  watched_ += dt;
  // Frame times add up with rounding; a countdown that is within a hair of its end has ended.
  if (watched_ + 1e-6 < rewardSeconds_) return;
  // Set before the event is called, so that the reward cannot be granted twice even if the handler
  // leads back here.
  completed_ = true;
  if (events_.completed) events_.completed();
}

void Promotion::TakePointers(std::vector<Pointer>& pointers) {
  Layout l = LayoutFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  for (Pointer& p : pointers) {
    // It covers the whole screen: nothing under it sees a press.
    p.takenByUI = true;
    // Acts on release. Once closed, further pointers in the same list are still taken but do
    // nothing, so two fingers lifted together cannot close it twice.
    if (!p.wentUp || closed_) continue;
    if (PressedInside(p, l.close)) {
      // Closing does not wait for the countdown; an early close fires the closed event without the
      // completed one.
      closed_ = true;
      if (events_.closed) events_.closed();
    } else if (PressedInside(p, l.button) && events_.clicked) {
      events_.clicked();
    }
  }
}

void Promotion::DrawOverlay(Painter& painter) {
  Layout l = LayoutFor(static_cast<float>(painter.width()), static_cast<float>(painter.height()));
  painter.FillRect({0, 0, static_cast<float>(painter.width()), static_cast<float>(painter.height())}, kDim);
  DrawCard(painter, l);
  if (rewarded()) DrawCountdown(painter, l);
  // Drawn last because it overlaps the corner of the card.
  painter.Sprite({&kCloseButton, l.close, {0.5f, 0.5f}, 0, {}, kWhite});
}

void Promotion::DrawCard(Painter& painter, const Layout& l) {
  // The card is 760 units wide, so this recovers the scale LayoutFor used.
  float unit = l.card.width / 760;
  painter.SlicedSprite(kPanel, l.card, 40, unit, false, kWhite);
  // The icon: the title's first character on a tone of its own.
  size_t tone = std::hash<std::string>{}(title_.name) % std::size(kIconTones);
  Rect shadow{l.icon.x + 6 * unit, l.icon.y - 6 * unit, l.icon.width, l.icon.height};
  RoundRect(painter, shadow, 30 * unit, kCreamShadow);
  RoundRect(painter, l.icon, 30 * unit, kIconTones[tone]);
  std::string initial = FirstCharacter(title_.name);
  painter.Text({&initial, static_cast<int>(92 * unit), l.icon, TextAnchor::MiddleCenter, false, kWhite});

  float textX = l.icon.xMax() + 36 * unit;
  Rect nameBox{textX, l.icon.yMax() - 64 * unit, l.card.xMax() - 60 * unit - textX, 64 * unit};
  painter.Text({&title_.name, static_cast<int>(50 * unit), nameBox, TextAnchor::UpperLeft, false, kInk});
  // The icon is 150 units high and the name takes the top 64, so an introduction of 150 - 80 = 70
  // units leaves a gap of 16 between them.
  Rect introBox{textX, l.icon.y, nameBox.width, l.icon.height - 80 * unit};
  painter.Text({&title_.introduce, static_cast<int>(32 * unit), introBox, TextAnchor::UpperLeft, true, kInk});

  std::string tag = chinese_ ? "广告" : "Ad";
  Rect tagBox{l.card.x + 28 * unit, l.card.y + 56 * unit, 80 * unit, 36 * unit};
  RoundRect(painter, tagBox, 10 * unit, kCreamShadow);
  painter.Text({&tag, static_cast<int>(22 * unit), tagBox, TextAnchor::MiddleCenter, false, kInk});

  // The same shape 6 units lower, drawn first, so only its bottom edge shows under the button.
  Rect lip{l.button.x, l.button.y - 6 * unit, l.button.width, l.button.height};
  RoundRect(painter, lip, l.button.height / 2, kGoShadow);
  RoundRect(painter, l.button, l.button.height / 2, kGo);
  std::string get = chinese_ ? "去看看" : "Get it";
  painter.Text({&get, static_cast<int>(36 * unit), l.button, TextAnchor::MiddleCenter, false, kWhite});
}

void Promotion::DrawCountdown(Painter& painter, const Layout& l) {
  float unit = l.card.width / 760;
  std::string caption =
      completed_
          ? (chinese_ ? "奖励已获得" : "Reward earned")
          : (chinese_ ? std::to_string(secondsLeft()) + " 秒后获得奖励"
                      : "Reward in " + std::to_string(secondsLeft()) + " s");
  RoundRect(painter, l.countdown, l.countdown.height / 2, completed_ ? kGo : kInk);
  // A square as high as the pill, at its left end. The caption gets the rest less 10 units on each
  // side: 320 - 56 - 20 = 244.
  Rect disc{l.countdown.x, l.countdown.y, l.countdown.height, l.countdown.height};
  painter.Disc(disc.center(), disc.height / 2 - 5 * unit, completed_ ? kWhite : kStar);
  std::string mark = completed_ ? "✓" : std::to_string(secondsLeft());
  painter.Text(
      {&mark, static_cast<int>(30 * unit), disc, TextAnchor::MiddleCenter, false, completed_ ? kGoShadow : kInk});
  Rect text{disc.xMax() + 10 * unit, l.countdown.y, l.countdown.width - disc.width - 20 * unit, l.countdown.height};
  painter.Text({&caption, static_cast<int>(26 * unit), text, TextAnchor::MiddleLeft, false, kWhite});

  // The last step can overshoot: 5.1 s watched of 5 gives 1.02, which the min holds at a full bar.
  float done = static_cast<float>(std::min(1.0, watched_ / rewardSeconds_));
  RoundRect(painter, l.progress, l.progress.height / 2, kCreamShadow);
  if (done > 0)
    RoundRect(painter, {l.progress.x, l.progress.y, l.progress.width * done, l.progress.height}, l.progress.height / 2,
              completed_ ? kGo : kPink);
}

} // namespace platform
