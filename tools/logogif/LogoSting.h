#pragma once
#include <string>

#include "Picture.h"
#include "SvgArt.h"
#include "Wordmark.h"

/// The studio sting: the title banner drops in and bounces, the name pops in letter by letter,
/// the player hops onto the banner, lands, does a backflip and settles. Frames are pure
/// functions of time, so the clip comes out the same on every run.
class LogoSting {
public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 360;
  static constexpr int kFps = 15;
  static constexpr int kFrames = 39;

  /// `artDir` is the game's art folder ("assets/Art").
  LogoSting(const std::string& artDir, const std::string& fontFile);
  /// The picture at `seconds` from the start, opaque.
  Picture Frame(double seconds) const;

private:
  struct Placement {
    double x = 0, y = 0;   ///< canvas point of the sprite's anchor
    double sx = 1, sy = 1; ///< squash and stretch about the anchor
    double angle = 0;      ///< degrees clockwise about the body's centre
  };
  std::string BannerGroup(const Placement& p) const;
  std::string PlayerGroup(double t) const;
  std::string DustGroup(double t) const;
  void DrawName(Picture& canvas, double t, const Placement& banner) const;
  static Placement BannerAt(double t);

  SvgArt banner_;
  SvgArt idle0_, idle1_, jump_, fall_;
  Wordmark name_;
};
