#pragma once
#include <memory>

#include "platform/host/AdSlot.h"

namespace platform {

class AdListener;
class AdDownloadListener;

/// One ad object of a network, made for one slot. Called on the main thread; its reports come
/// through its listener on the network's report thread.
class Ad {
public:
  virtual ~Ad() = default;
  virtual const AdSlot& slot() const = 0;
  /// Replaces the listener; reports already under way go to the listener they were made for.
  virtual void SetListener(std::shared_ptr<AdListener> listener) = 0;
  virtual void SetDownloadListener(std::shared_ptr<AdDownloadListener> listener) = 0;
  virtual void SetVideoMuted(bool muted) = 0;
  /// Starts fetching; answered by OnAdLoaded (and OnVideoCached for videos) or OnError.
  virtual void Load() = 0;
  /// Shows the loaded ad (a banner not loaded yet shows once it loads); OnError when it cannot.
  virtual void Show() = 0;
  /// Takes a shown ad off the screen (banners; full-screen ads close themselves).
  virtual void Close() = 0;
};

} // namespace platform
