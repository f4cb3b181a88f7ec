/*
 * Runs level-script components over stepped frames and checks movement, physics, sound, log output
 * and game state. Typically a test loads a level, calls Play to add a game and a player unit, then
 * fires one of the level's TriggerCounter objects or calls a component directly. Such a counter
 * serves as a switch through OnTrigger and as a tally through curCount. Frames last 1/30 s, so 15
 * of them are half a second, and changing one step shifts what the later checks see.
 */
#include <cmath>

#include "ScriptingFixture.h"
#include "core/EGameState.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "screens/PlayPanel.h"
#include "scripting/EventHandleButtonCtrl.h"
#include "scripting/EventMoveAdd.h"
#include "scripting/EventMoveAddLimit.h"
#include "scripting/EventPlayAudio.h"
#include "scripting/EventResult.h"
#include "scripting/EventSetRigidbody.h"
#include "scripting/EventShowFor.h"
#include "scripting/TriggerCollisionAdv.h"
#include "scripting/TriggerCounter.h"
#include "scripting/TriggerMoveRightBtnUp.h"
#include "ui/ButtonPress.h"
#include "unit/UnitMovement.h"

using platform::GameObject;
using platform::Log;
using platform::Vec3;

namespace {

class Events : public ScriptingFixture {
protected:
  /// A running game with the player unit placed at `at`.
  void Play(Vec3 at) {
    game = MakeGame();
    GameObject* p = scene().CreateObject("Unit");
    p->SetLayer(rt->layers().NameToLayer("Player"));
    p->SetPosition(at);
    // Keeps the box upright, so with a height of 1 its lower edge stays 0.5 below the unit's
    // position.
    p->AddComponent<platform::Rigidbody2D>()->constraints = platform::RigidbodyConstraints2D::FreezeRotation;
    p->AddComponent<platform::BoxCollider2D>()->size = {0.8f, 1};
    unit = p->AddComponent<UnitMovement>();
    game->curUnit = unit;
    game->ChangeGameState(EGameState::Game);
  }
  // Both stay null until Play runs; a test that does not call it, such as
  // MoveAddLimitStopsAtItsLimit, must not use them.
  GameCtrl* game = nullptr;
  UnitMovement* unit = nullptr;
};

TEST_F(Events, LandingOnTheCloudCarriesThePlayerAndTheDriftPausesWithTheGame) {
  GameObject* level = LoadLevel("Cloud");
  Play({0, 1.5f, 0});
  GameObject* cloud = Find(level, "Cloud");
  auto* move = cloud->GetComponent<EventMoveAdd>();
  auto* tally = Get<TriggerCounter>(level, "Tally");
  // The cap of 60 frames turns a missed landing into a failed assertion instead of an endless
  // loop.
  int frames = 0;
  while (unit->gameObject()->parent() != cloud && frames < 60) Frames(1), ++frames;
  ASSERT_EQ(unit->gameObject()->parent(), cloud) << "landing on top parents the player";
  ASSERT_TRUE(move->m_tweener.IsPlaying()) << "and starts the drift of 6 at speed 4 (1.5 s)";

  // 15 frames at speed 4 cover 15 / 30 * 4 = 2 units. The tolerance of 0.15 leaves room for one
  // frame of travel, about 0.13.
  Frames(15);
  float cloudX = cloud->position().x;
  float riderOffset = unit->gameObject()->position().x - cloudX;
  EXPECT_NEAR(cloudX, 2, 0.15f);
  game->ChangeGameState(EGameState::GamePause);
  Frames(30);
  EXPECT_FLOAT_EQ(cloud->position().x, cloudX) << "paused with the game";
  game->ChangeGameState(EGameState::Game);
  // The whole drift takes 45 frames and 15 ran before the pause, so 30 are left; one more gives
  // slack.
  Frames(31);
  EXPECT_NEAR(cloud->position().x, 6, 1e-3f);
  EXPECT_EQ(tally->curCount, 1) << "m_FinishEvent ran at the end";
  EXPECT_NEAR(unit->gameObject()->position().x - cloud->position().x, riderOffset, 0.05f) << "the player rode along";

  Vec3 before = unit->gameObject()->position();
  Get<TriggerCounter>(level, "LetGo")->OnTrigger();
  EXPECT_EQ(unit->gameObject()->parent(), nullptr);
  EXPECT_NEAR(Vec3::Distance(unit->gameObject()->position(), before), 0, 1e-4f) << "world position kept";
}

TEST_F(Events, EndingTheLevelPausesTheDriftAndTheFinishWaits) {
  GameObject* level = LoadLevel("Cloud");
  // Far from the cloud, so no landing starts the drift and the MoveAddX call below is what moves
  // it.
  Play({30, 0, 0});
  auto* move = Get<EventMoveAdd>(level, "Cloud");
  move->MoveAddX(-2);
  // A move of 2 at speed 4 takes 15 frames, so after 8 it is about halfway. The 60 frames below
  // would be ample to finish it if the state change did not hold it.
  Frames(8);
  game->ChangeGameState(EGameState::Menu);
  float x = move->gameObject()->position().x;
  Frames(60);
  EXPECT_FLOAT_EQ(move->gameObject()->position().x, x);
  EXPECT_EQ(Get<TriggerCounter>(level, "Tally")->curCount, 0);
}

TEST_F(Events, MoveAddLimitStopsAtItsLimit) {
  GameObject* slider = scene().CreateObject("Slider");
  slider->SetLocalPosition({4, 0, 0});
  auto* move = slider->AddComponent<EventMoveAddLimit>();
  move->limitX = true;
  move->minX = -5;
  move->maxX = 5;
  move->speed = 2;
  // From 4, a push of 3 would end at 7, but the limit cuts it to 1 unit. After 14 frames the
  // slider is near 4.93 and the 15th brings it to 5.
  move->MoveAddX(3);
  Frames(14);
  EXPECT_LT(slider->localPosition().x, 5);
  Frames(1);
  EXPECT_NEAR(slider->localPosition().x, 5, 1e-4f) << "1 unit at speed 2: half a second";
  move->MoveAddX(3);
  Frames(1);
  EXPECT_NEAR(slider->localPosition().x, 5, 1e-4f) << "pushing against the limit moves nothing";
}

TEST_F(Events, TeleportMovesAGivenObjectOrStopsThePlayersFall) {
  GameObject* level = LoadLevel("Cloud");
  Play({-20, 10, 0});
  unit->Rig()->SetVelocity({3, -7});
  Frames(5);
  // One trigger moves both the box and the player. No frame runs before the checks, as gravity
  // would spoil the exact position and the zero fall speed.
  Get<TriggerCounter>(level, "Teleport")->OnTrigger();
  EXPECT_EQ(Find(level, "Box")->position(), Vec3(-5, 4, 0)) << "with an object argument";
  EXPECT_EQ(unit->gameObject()->position(), Vec3(-5, 4, 0)) << "without one: the player";
  EXPECT_FLOAT_EQ(unit->Rig()->velocity().y, 0);
}

TEST_F(Events, LossStopsPlayAtOnceAndEndsTheLevelThreeSecondsLater) {
  GameObject* level = LoadLevel("Spikes");
  Play({2, 3, 0});
  GameObject* puff = scene().CreateObject("Puff");
  // The effect is copied on a loss. Keeping the original inactive lets the count below tell a copy
  // from it.
  puff->SetActive(false);
  game->loseEffect = puff;
  Frames(1);

  // Read right before the trap fires, because the unit is still falling and the copy must appear
  // at this very spot.
  Vec3 where = unit->gameObject()->position();
  Get<TriggerCounter>(level, "Trap")->OnTrigger();
  EXPECT_EQ(game->GameState(), EGameState::Menu);
  EXPECT_EQ(Playing("GetThing"), 1) << "a bomb plays GetThing, not its like-named effect";
  EXPECT_EQ(Playing("Bomb"), 0);
  EXPECT_EQ(Playing("FallIntoWater"), 0) << "the second trap in the same frame is ignored";
  EXPECT_FALSE(unit->gameObject()->activeSelf());
  int copies = 0;
  for (int i = 0; i < scene().rootCount(); ++i) {
    GameObject* r = scene().GetRoot(i);
    if (r != puff && r->name().starts_with("Puff") && r->activeSelf()) {
      ++copies;
      EXPECT_EQ(r->position(), where) << "where the player was";
    }
  }
  EXPECT_EQ(copies, 1);

  // 2.9 s falls just short of the three-second wait and the next 0.2 s passes it. The drop of
  // adShowCountDown from 3 to 2 is the sign that GameOver ran.
  Seconds(2.9f);
  EXPECT_EQ(game->adShowCountDown, 3) << "no result screen yet";
  Seconds(0.2f);
  EXPECT_EQ(game->adShowCountDown, 2) << "GameOver ran";
  EXPECT_FALSE(game->gameResult);
}

TEST_F(Events, OutcomeOnlyWhileTheGameRunsAndLoseSoundsByType) {
  GameObject* level = LoadLevel("Spikes");
  Play({0, 0, 0});
  auto* result = Get<EventResult>(level, "Spikes");
  game->ChangeGameState(EGameState::GamePause);
  // A result reported while paused is dropped: no state change, no success sound and no countdown
  // step even 1.5 s later.
  result->Result(true);
  Seconds(1.5f);
  EXPECT_EQ(game->GameState(), EGameState::GamePause);
  EXPECT_EQ(Playing("Success1"), 0);
  EXPECT_EQ(game->adShowCountDown, 3);

  struct Case {
    ELoseType type;
    const char* sound;
  } cases[] = {
      {ELoseType::River, "FallIntoWater"}, {ELoseType::Spine, "SpineHit"}, {ELoseType::Saw, "SpineHit"},
      {ELoseType::BlackCloud, "GetThing"}, {ELoseType::Sheep, "GetThing"}, {ELoseType::ShrubSpine, "GetThing"},
      {ELoseType::Bomb, "GetThing"},
  };
  for (const Case& c : cases) {
    // Several types share GetThing, so an effect still sounding from the round before would make
    // the count 2.
    Frames(60); // lets the previous effect end
    result->loseType = c.type;
    // The game is still paused here; called directly, the sound plays all the same.
    result->PlayLoseSound();
    EXPECT_EQ(Playing(c.sound), 1) << c.sound;
  }

  Frames(60);
  auto* audio = level->AddComponent<EventPlayAudio>();
  audio->soundType = ESoundType::Spring;
  audio->PlayLoop();
  // After two seconds a looping sound would still be counted, while a single play has ended.
  Frames(60);
  EXPECT_EQ(Playing("Spring"), 0) << "PlayLoop plays once";
}

TEST_F(Events, RigidbodySwitchesBodyTypeAndConstraints) {
  GameObject* level = LoadLevel("Spikes");
  Frames(1);
  auto* body = Get<platform::Rigidbody2D>(level, "Crate");
  auto* set = Get<EventSetRigidbody>(level, "Crate");
  Get<TriggerCounter>(level, "Lever")->OnTrigger();
  EXPECT_EQ(body->bodyType, platform::RigidbodyType2D::Kinematic);
  set->SetIsKinematic(false);
  EXPECT_EQ(body->bodyType, platform::RigidbodyType2D::Dynamic);
  set->FreezeRotation(true);
  EXPECT_TRUE(body->freezeRotation());
  // Replaces the constraints instead of adding to them: the rotation freeze set just before is
  // gone.
  set->FreezePosX();
  EXPECT_EQ(body->constraints, platform::RigidbodyConstraints2D::FreezePositionX) << "the only constraint left";
  set->SetVelocity();
  Frames(1);
  EXPECT_FLOAT_EQ(body->velocity().y, 2);

  // Without a body to switch, the call writes a log line and the test carries on.
  Get<EventSetRigidbody>(level, "Loose")->SetIsKinematic(true);
  EXPECT_TRUE(Log::WasWritten("rigidbody2D is null"));
}

TEST_F(Events, CloudGivesWayHalfASecondAfterTheLanding) {
  GameObject* level = LoadLevel("TrapCloud");
  Play({6, 3, 0});
  GameObject* cloud = Find(level, "TrapCloud");
  auto* trigger = cloud->GetComponent<TriggerCollisionAdv>();
  int frames = 0;
  while (trigger->triggerCount == 0 && frames < 30) Frames(1), ++frames;
  ASSERT_EQ(trigger->triggerCount, 1) << "the landing counts at once";
  // The half second is 15 frames: after 14 the cloud still holds, and on the next one the colour,
  // the sound and the body type have all changed.
  Frames(14);
  EXPECT_EQ(cloud->GetComponent<platform::Rigidbody2D>()->bodyType, platform::RigidbodyType2D::Kinematic);
  Frames(1);
  EXPECT_EQ(cloud->GetComponent<platform::SpriteRenderer>()->color,
            platform::Color(0x9A / 255.0f, 0x9A / 255.0f, 0x9A / 255.0f, 1));
  EXPECT_EQ(Playing("CloudTrap"), 1);
  EXPECT_EQ(cloud->GetComponent<platform::Rigidbody2D>()->bodyType, platform::RigidbodyType2D::Dynamic);
  Frames(15);
  EXPECT_LT(cloud->position().y, 1.5f) << "gravity took it";
}

TEST_F(Events, ShowForShowsItsTargetForAWhileUnlessKept) {
  GameObject* ghost = scene().CreateObject("Ghost");
  GameObject* cloud = scene().CreateObject("Cloud");
  cloud->SetParent(ghost);
  cloud->SetActive(false);
  // The component sits on the parent, which stays active, so hiding the cloud does not switch off
  // the object that runs the timer.
  auto* show = ghost->AddComponent<EventShowFor>();
  show->targetObject = cloud;
  show->showTime = 1;
  Frames(1);
  show->Show();
  EXPECT_TRUE(cloud->activeSelf());
  Seconds(0.9f);
  EXPECT_TRUE(cloud->activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(cloud->activeSelf()) << "gone after its time";

  show->Show();
  Seconds(0.5f);
  // Restarts the second at 0.5 s. The check 0.7 s later is 1.2 s after the first Show, when the
  // old time would have run out.
  show->Show();
  Seconds(0.7f);
  EXPECT_TRUE(cloud->activeSelf()) << "a second Show starts the time again";
  show->Keep();
  Seconds(1);
  EXPECT_TRUE(cloud->activeSelf()) << "kept";
  show->Hide();
  EXPECT_FALSE(cloud->activeSelf());
}

TEST_F(Events, PlayScreenButtonsReachLevelScriptWhileListening) {
  Play({0, 0, 0});
  auto* panel = scene().CreateObject("PlayPanel")->AddComponent<PlayPanel>();
  auto* right = scene().CreateObject("Right")->AddComponent<ButtonPress>();
  panel->rightButton = right;
  game->playPanel = panel;
  GameObject* script = scene().CreateObject("Script");
  auto* tally = script->AddComponent<TriggerCounter>();
  // Set far out of reach, so the counter just adds up and does not hit its goal during the test.
  tally->needCount = 1000000;
  auto* released = script->AddComponent<TriggerMoveRightBtnUp>();
  released->m_voidEvent.AddListener(tally, &TriggerCounter::AddCount1);
  Frames(1);
  right->m_ExitEvent.Invoke();
  EXPECT_TRUE(Log::WasWritten("Trigger---MoveRightBtnUp"));
  EXPECT_EQ(tally->curCount, 1);
  released->SetEnabled(false);
  right->m_ExitEvent.Invoke();
  EXPECT_EQ(tally->curCount, 1) << "not listening while disabled";

  auto* handle = script->AddComponent<EventHandleButtonCtrl>();
  handle->HandleButtonEvent.AddListener(tally, &TriggerCounter::AddCount1);
  // Each call adds another listener, so one press adds 2 to the tally's 1 and makes 3.
  handle->ShowHandleButton();
  handle->ShowHandleButton();
  panel->handleEvent.Invoke();
  EXPECT_EQ(tally->curCount, 3) << "shown twice: one press runs the script twice";
  // A single Hide undoes both Show calls: the next press leaves the tally at 3.
  handle->HideHandleButton();
  panel->handleEvent.Invoke();
  EXPECT_EQ(tally->curCount, 3);
}

} // namespace
