#pragma once
#include <gtest/gtest.h>

#include <string>

#include "audio/SoundManager.h"
#include "core/GameCtrl.h"
#include "platform/RuntimeFixture.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/time/Time.h"
#include "scripting/ScriptingTypes.h"
#include "unit/UnitMovement.h"
#include "unit/UnitTypes.h"

/// A level in code: a long ground strip (top at y = 0) and the player unit template standing on
/// it at the origin, with the game controller in the Game state.
class UnitFixture : public RuntimeFixture {
protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    UnitTypes::Register(rt->types());
    ctrl = scene().CreateObject("GameCtrl")->AddComponent<GameCtrl>();
    AddGround("Ground", {-20, -1}, {40, 1});
    unit = Spawn({0, 0});
    Frames(1);
    ctrl->ChangeGameState(EGameState::Game);
    Frames(5);
  }
  /// A static box on the Ground layer with its lower-left corner at `corner`.
  platform::GameObject* AddGround(const char* name, platform::Vec2 corner, platform::Vec2 size) {
    platform::GameObject* g = scene().CreateObject(name);
    g->SetLayer(rt->layers().NameToLayer("Ground"));
    g->SetPosition({corner.x + size.x / 2, corner.y + size.y / 2, 0});
    g->AddComponent<platform::BoxCollider2D>()->size = size;
    return g;
  }
  UnitMovement* Spawn(platform::Vec2 at) {
    auto loaded = rt->resources().LoadTemplate("Prefabs/Unit");
    EXPECT_TRUE(loaded.ok()) << loaded.error;
    platform::GameObject* o = scene().Instantiate(*loaded.value);
    o->SetPosition({at.x, at.y, 0});
    return o->GetComponent<UnitMovement>();
  }
  /// A copy of the template `templ` placed at `at`.
  platform::GameObject* Place(const std::string& templ, platform::Vec3 at) {
    auto loaded = rt->resources().LoadTemplate(templ);
    EXPECT_TRUE(loaded.ok()) << loaded.error;
    if (!loaded.ok()) return nullptr;
    platform::GameObject* o = scene().Instantiate(*loaded.value);
    o->SetPosition(at);
    return o;
  }
  /// Makes the trap and mechanic templates work: their types, the player as the level's unit and
  /// the sound manager they play through.
  SoundManager* AddMechanics() {
    ScriptingTypes::Register(rt->types());
    ctrl->curUnit = unit;
    return scene().CreateObject("SoundManager")->AddComponent<SoundManager>();
  }
  platform::Input& input() { return *rt->GetService<platform::Input>(); }
  platform::Rigidbody2D& rig() { return *unit->Rig(); }
  platform::Vec3 pos() const { return unit->gameObject()->position(); }
  float facing() const { return unit->bodyRoot->localScale().x; }
  /// One physics step per frame, so every step can be sampled.
  void Steps(int n) { rt->Run(n, platform::Time::fixedDeltaTime); }

  GameCtrl* ctrl = nullptr;
  UnitMovement* unit = nullptr;
};
