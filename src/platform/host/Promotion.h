#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/host/HostLayer.h"
#include "platform/host/HouseAdTitle.h"
#include "platform/render/Rect.h"

namespace platform {

/// A full-screen promotion of one of our titles: the screen dimmed, a card with the title's name
/// and introduction, a "get it" button and a close button. As a rewarded video it runs a
/// countdown of the host's clock and completes only when the countdown has run out.
class Promotion final : public HostLayer {
public:
  /// What the promotion tells its ad, on the main thread.
  struct Events {
    std::function<void()> completed; ///< a rewarded countdown ran out (once)
    std::function<void()> clicked;   ///< the "get it" button was clicked
    std::function<void()> closed;    ///< the close button was clicked (once, then it is finished)
  };
  /// Where the parts are, in screen pixels (origin bottom-left).
  struct Layout {
    Rect card, close, button, icon, countdown, progress;
  };

  /// `rewardSeconds` > 0 makes it a rewarded video of that many seconds; 0 an interstitial.
  Promotion(HouseAdTitle title, float rewardSeconds, bool chinese, Events events);

  int overlayOrder() const override { return kOrder; }
  void DrawOverlay(Painter& painter) override;
  void TakePointers(std::vector<Pointer>& pointers) override;
  void Step(float dt) override;
  bool finished() const override { return closed_; }
  bool coversGame() const override { return true; }

  bool rewarded() const { return rewardSeconds_ > 0; }
  bool completed() const { return completed_; }
  /// Whole seconds left on the countdown, as shown.
  int secondsLeft() const;
  static Layout LayoutFor(float width, float height);

  static constexpr int kOrder = 20000;

private:
  void DrawCard(Painter& painter, const Layout& l);
  void DrawCountdown(Painter& painter, const Layout& l);

  HouseAdTitle title_;
  float rewardSeconds_;
  bool chinese_;
  Events events_;
  double watched_ = 0;
  bool completed_ = false;
  bool closed_ = false;
};

} // namespace platform
