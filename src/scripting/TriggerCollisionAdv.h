#pragma once
#include "scripting/TriggerSideBase.h"

/// As TriggerCollision, and only when the other object comes from the chosen side.
class TriggerCollisionAdv : public TriggerSideBase {
  TF_COMPONENT(TriggerCollisionAdv)
public:
  void OnTriggerEnter2D(platform::Collider2D& other) override;
  void OnCollisionEnter2D(const platform::Collision2D& contact) override;
};
