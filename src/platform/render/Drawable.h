#pragma once
#include <cstdint>
#include <string>

#include "platform/render/Rect.h"

namespace platform {

class GameObject;
class Painter;

/// A world picture that the renderer sorts, culls and draws: sprites, tile maps, particles, texts.
/// Implementations register while enabled (`Show` in OnEnable, `Hide` in OnDisable).
class Drawable {
public:
  Drawable();
  virtual ~Drawable();
  Drawable(const Drawable&) = delete;
  Drawable& operator=(const Drawable&) = delete;

  virtual const std::string& drawLayer() const = 0;
  virtual int drawOrder() const = 0;
  /// The object whose layer the camera's culling mask tests.
  virtual const GameObject* drawObject() const = 0;
  /// World bounds for culling; false when there is nothing to draw.
  virtual bool WorldBounds(Painter& painter, Rect& out) = 0;
  virtual void Draw(Painter& painter) = 0;
  /// True when the bounds change with the transform of the object or its parents, and
  /// otherwise only a little (another frame of its art): the renderer then files it by place and
  /// asks it only when it is near the view or has moved, instead of every frame.
  virtual bool boundsFollowTransform() const { return false; }
  /// Ties between equal layer and order go to the one created first.
  std::uint64_t creationIndex() const { return creation_; }

protected:
  void Show();
  void Hide();

private:
  std::uint64_t creation_;
  bool shown_ = false;
};

} // namespace platform
