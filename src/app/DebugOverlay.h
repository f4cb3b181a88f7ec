#pragma once
#include <map>
#include <string>

#include "platform/object/Ref.h"
#include "platform/render/Overlay.h"
#include "platform/runtime/Service.h"

struct SDL_Renderer;

namespace platform {
class Runtime;
class GameObject;
class Component;
} // namespace platform
class TriggerBase;

/// A designer's window over the running game (debug builds, or --debug), toggled with F1:
/// colliders and trigger areas outlined in the world, a trigger flashing with its count when it
/// fires, the level's objects as a tree with each component's configured fields, the player's
/// position, velocity and ground, a hot-reload error, and the game clock paused, slowed or
/// stepped a frame. It lives only in a window, so headless screenshots and replays never show it.
class DebugOverlay final : public platform::Service, public platform::Overlay {
public:
  static constexpr const char* kToggleKey = "F1";

  explicit DebugOverlay(platform::Runtime& runtime);
  ~DebugOverlay() override;

  void PollInput() override;
  int overlayOrder() const override { return 1 << 20; }
  void DrawOverlay(platform::Painter& painter) override;

  bool visible() const { return visible_; }
  /// How fast game time runs (1 normal); the main loop scales its frame time by it.
  float timeScale() const { return paused_ ? 0.0f : timeScale_; }
  /// True once when a single frame was asked for while paused.
  bool TakeStep();

private:
  void Bind(SDL_Renderer* renderer);
  void DrawWorldShapes(platform::Painter& painter);
  void DrawTree(platform::GameObject& object);
  void DrawComponent(platform::Component& component);
  void DrawPlayer();
  void DrawClock();

  struct Flash {
    int count = 0;    ///< firings seen so far
    double until = 0; ///< game time the flash ends
  };

  platform::Runtime& runtime_;
  SDL_Renderer* bound_ = nullptr;
  bool visible_ = false;
  bool paused_ = false;
  bool step_ = false;
  float timeScale_ = 1;
  std::map<const TriggerBase*, Flash> flashes_;
};
