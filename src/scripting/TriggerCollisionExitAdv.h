#pragma once
#include "scripting/TriggerSideBase.h"

/// As TriggerCollisionExit, and only when the other object leaves by the chosen side.
class TriggerCollisionExitAdv : public TriggerSideBase {
  TF_COMPONENT(TriggerCollisionExitAdv)
public:
  void OnTriggerExit2D(platform::Collider2D& other) override;
  void OnCollisionExit2D(const platform::Collision2D& contact) override;

private:
  void Exited(platform::GameObject& other);
};
