/*
 * Runs one house ad through its life: a load that finishes later through the network's Report,
 * then a layer opened on the HostScreen, with each outcome told to the game's AdListener. The
 * mutex guards the state, the title, the listener and the load counter, because a finishing load
 * may run on the report thread while the game calls in on the main one. Layers are opened on the
 * main thread alone. Listener calls leave through Report too, so the game is not called back from
 * inside its own Load or Show.
 */
#include "platform/host/HouseAd.h"

#include "platform/host/AdListener.h"
#include "platform/host/BannerStrip.h"
#include "platform/host/HostBridge.h"
#include "platform/host/HostScreen.h"
#include "platform/host/HouseAdNetwork.h"
#include "platform/host/Promotion.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {
// Our own error numbers, in the style of the SDKs'.
constexpr int kNotStarted = 5001;
constexpr int kNotLoaded = 5002;
constexpr int kNoScreen = 5003;
constexpr int kNoFill = 5004;

// Tests for a prefix, so a longer name such as "ChineseSimplified" counts as Chinese too.
bool Chinese() { return HostBridge::Get().SystemLanguage().rfind("Chinese", 0) == 0; }
} // namespace

HouseAd::HouseAd(HouseAdNetwork& network, AdSlot slot) : network_(network), slot_(std::move(slot)) {}

void HouseAd::SetListener(std::shared_ptr<AdListener> listener) {
  std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
}

// House ads promote store pages; nothing is downloaded, so there is nothing to report.
void HouseAd::SetDownloadListener(std::shared_ptr<AdDownloadListener>) {}

void HouseAd::SetVideoMuted(bool muted) { slot_.videoMuted = muted; }

HouseAd::State HouseAd::state() const {
  std::lock_guard lock(mutex_);
  return state_;
}

std::shared_ptr<AdListener> HouseAd::listener() const {
  std::lock_guard lock(mutex_);
  return listener_;
}

// Leaves the state as it was; with no listener set, the error is dropped. The listener is picked
// here, so replacing it afterwards does not redirect this error.
void HouseAd::Fail(int code, const std::string& message) {
  auto to = listener();
  if (to) network_.Report(std::chrono::milliseconds(0), [to, code, message] { to->OnError({code, message}); });
}

void HouseAd::Load() {
  if (!network_.started()) return Fail(kNotStarted, network_.sdkName() + " is not started");
  HouseAdTitle title;
  // NextTitle is asked first, so the rotation moves on even when loads are set to fail.
  bool filled = network_.NextTitle(title) && !network_.options().failLoads;
  std::uint64_t load = 0;
  {
    std::lock_guard lock(mutex_);
    state_ = State::Loading;
    load = ++loads_;
  }
  // The shared pointer keeps the ad alive until its report is made. It needs the ad to be owned by
  // a shared_ptr already, as HouseAdNetwork::Create sees to.
  network_.Report(
      std::chrono::milliseconds(network_.options().loadMilliseconds),
      [self = shared_from_this(), load, filled, title] { self->FinishLoad(load, filled, title); });
}

void HouseAd::FinishLoad(std::uint64_t load, bool filled, HouseAdTitle title) {
  std::shared_ptr<AdListener> to;
  bool banner = false;
  {
    std::lock_guard lock(mutex_);
    // Drops the report of an overtaken load: if Load runs twice, the first report carries 1 while
    // loads_ is already 2, so the second alone sets the state and reaches the listener.
    if (load != loads_ || state_ != State::Loading) return;
    state_ = filled ? State::Loaded : State::Empty;
    title_ = std::move(title);
    to = listener_;
    banner = showWhenLoaded_ && filled;
  }
  if (to && !filled) {
    to->OnError(
        {kNoFill,
         network_.options().failLoads
             ? "no fill: loads fail on purpose (TRICKFALL_ADS_FAIL=1)"
             : "no fill: no house titles to promote"});
    return;
  }
  // Called after the lock is released: the mutex is not recursive, so a listener that calls Load
  // or SetListener from here would otherwise deadlock.
  if (to) to->OnAdLoaded();
  if (to && slot_.kind == AdKind::RewardedVideo) to->OnVideoCached();
  // This may be the report thread, while layer_ and the host screen's layers are used without a
  // lock on the main thread, so opening the strip is handed over.
  if (banner) network_.OnFrameThread([self = shared_from_this()] { self->OpenBanner(); });
}

void HouseAd::Show() {
  State now = state();
  if (slot_.kind == AdKind::Banner && now == State::Loading) {
    std::lock_guard lock(mutex_);
    showWhenLoaded_ = true;
    return;
  }
  if (now != State::Loaded) return Fail(kNotLoaded, "no loaded ad to show");
  if (!HostScreen::Find()) return Fail(kNoScreen, "no screen to show the ad on");
  if (slot_.kind == AdKind::Banner) return OpenBanner();
  OpenPromotion();
}

void HouseAd::OpenPromotion() {
  auto to = listener();
  HouseAdTitle title;
  {
    std::lock_guard lock(mutex_);
    // Leaving Loaded uses up the load: another Show fails with kNotLoaded until a new Load has
    // succeeded.
    state_ = State::Shown;
    title = title_;
  }
  bool rewarded = slot_.kind == AdKind::RewardedVideo;
  // The promotion keeps its ad alive while it shows, even when the game has moved to a new one.
  auto self = shared_from_this();
  Promotion::Events events;
  events.completed = [self, to] {
    if (!to) return;
    // Both calls sit in one report so that the reward comes before the completion. The slot is
    // copied into it, so the report does not read the ad's own.
    self->network_.Report(std::chrono::milliseconds(0), [to, slot = self->slot_] {
      to->OnRewarded(true, slot.rewardAmount, slot.rewardName);
      to->OnVideoCompleted();
    });
  };
  events.clicked = [self, title] { self->OpenStorePage(title); };
  events.closed = [self, to] {
    if (to) self->network_.Report(std::chrono::milliseconds(0), [to] { to->OnAdClosed(); });
  };
  auto layer = std::make_shared<Promotion>(
      title, rewarded ? network_.options().rewardSeconds : 0.0f, Chinese(), std::move(events));
  layer_ = layer;
  HostScreen::Find()->Open(layer);
  if (!to) return;
  network_.Report(std::chrono::milliseconds(0), [to, rewarded] {
    to->OnAdShown();
    to->OnAdExposured();
    if (rewarded) to->OnVideoStarted();
  });
}

void HouseAd::OpenBanner() {
  HostScreen* screen = HostScreen::Find();
  // The weak pointer stays valid while the screen holds the strip, so a second Show cannot stack
  // another one on it.
  if (!screen || !layer_.expired()) return;
  auto to = listener();
  HouseAdTitle title;
  {
    std::lock_guard lock(mutex_);
    state_ = State::Shown;
    showWhenLoaded_ = false;
    title = title_;
  }
  auto self = shared_from_this();
  auto layer = std::make_shared<BannerStrip>(title, Chinese(), [self, title] { self->OpenStorePage(title); });
  layer_ = layer;
  screen->Open(layer);
  if (to) network_.Report(std::chrono::milliseconds(0), [to] { to->OnAdExposured(); });
}

// The click is reported even if the title has no store page; leaving the app is reported only
// after OpenUrl returns true. Unlike the promotion's other events, this looks up the listener at
// the time of the click.
void HouseAd::OpenStorePage(const HouseAdTitle& title) {
  auto to = listener();
  if (to) network_.Report(std::chrono::milliseconds(0), [to] { to->OnAdClicked(); });
  if (title.url.empty() || !HostBridge::Get().OpenUrl(title.url)) return;
  if (to) network_.Report(std::chrono::milliseconds(0), [to] { to->OnAdLeaveApp(); });
}

void HouseAd::Close() {
  {
    std::lock_guard lock(mutex_);
    showWhenLoaded_ = false;
  }
  // The cast gives null for a promotion as well as for a layer already gone, so Close takes down
  // banners and leaves a promotion to its own close button.
  if (auto layer = std::dynamic_pointer_cast<BannerStrip>(layer_.lock())) layer->Remove();
}

} // namespace platform
