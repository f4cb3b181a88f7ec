#pragma once

namespace platform {

class Runtime;

/// A runtime subsystem that takes part in the frame at fixed stages.
/// Stages run in this order: PollInput → (starts) → PhysicsStep × n → DeliverPointers →
/// (frame step, delayed calls, routines) → StepTweens → (late step, destroys) → Render.
class Service {
public:
  virtual ~Service() = default;
  virtual void PollInput() {}
  /// One fixed step of `dt` seconds, after the components' FixedUpdate.
  virtual void PhysicsStep(float /*dt*/) {}
  virtual void DeliverPointers() {}
  virtual void StepTweens(float /*dt*/) {}
  virtual void Render() {}
  /// The scene is about to be replaced (objects not surviving are going away).
  virtual void OnSceneUnload() {}
  /// True while the service stops the game's clock (see Runtime::HoldClock).
  virtual bool HoldsClock() const { return false; }
};

} // namespace platform
