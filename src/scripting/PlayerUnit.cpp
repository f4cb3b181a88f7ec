/*
 * Asks the game controller for its current unit on every call, keeping no copy, and logs an error
 * in the caller's name when there is none.
 */
#include "scripting/PlayerUnit.h"

#include <string>

#include "core/GameCtrl.h"
#include "platform/log/Log.h"
#include "unit/UnitMovement.h"

UnitMovement* PlayerUnit::Get(const char* who) {
  UnitMovement* unit = GameCtrl::Instance()->curUnit.Get();
  if (!unit) platform::Log::Error(std::string(who) + ": the game controller holds no player unit");
  return unit;
}

platform::GameObject* PlayerUnit::Object(const char* who) {
  UnitMovement* unit = Get(who);
  return unit ? unit->gameObject() : nullptr;
}
