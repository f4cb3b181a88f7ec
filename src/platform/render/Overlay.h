#pragma once

namespace platform {

class Painter;

/// A screen-space layer drawn over the world in increasing `overlayOrder` (UI canvases, toasts).
class Overlay {
public:
  virtual ~Overlay() = default;
  virtual int overlayOrder() const = 0;
  virtual void DrawOverlay(Painter& painter) = 0;
};

} // namespace platform
