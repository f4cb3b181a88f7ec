#pragma once
// Private to its folder: only the sources beside it include it.
#include <functional>
#include <vector>

#include "platform/host/HostLayer.h"
#include "platform/host/HouseAdTitle.h"
#include "platform/render/Rect.h"

namespace platform {

/// A 375 × 60 banner (in points of a 750-high screen) at the bottom centre, promoting one title.
/// Only presses on the strip are its own; the game keeps the rest of the screen.
class BannerStrip final : public HostLayer {
public:
  BannerStrip(HouseAdTitle title, bool chinese, std::function<void()> clicked);

  int overlayOrder() const override { return kOrder; }
  void DrawOverlay(Painter& painter) override;
  void TakePointers(std::vector<Pointer>& pointers) override;
  void Step(float) override {}
  bool finished() const override { return removed_; }
  /// Takes it off the screen.
  void Remove() { removed_ = true; }

  static Rect StripFor(float width, float height);

  static constexpr int kOrder = 19000;

private:
  HouseAdTitle title_;
  bool chinese_;
  std::function<void()> clicked_;
  bool removed_ = false;
};

} // namespace platform
