#pragma once
// Private to its folder: only the sources beside it include it.
#include "platform/render/Overlay.h"

namespace platform {

class HostBridge;

/// Draws the host's toasts over everything: dark pills with white text at the bottom centre,
/// the newest lowest.
class ToastOverlay final : public Overlay {
public:
  explicit ToastOverlay(const HostBridge& host) : host_(host) {}
  int overlayOrder() const override { return kOrder; }
  void DrawOverlay(Painter& painter) override;

  static constexpr int kOrder = 30000;

private:
  const HostBridge& host_;
};

} // namespace platform
