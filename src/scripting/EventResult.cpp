/*
 * Settles the level's outcome once and ends the game after a pause. Result records the outcome
 * with the game controller, starts the matching sound and schedules Win or Lose, which do no more
 * than pass the outcome to GameOver. On a loss the player is also swapped for an effect, so the
 * pause shows the effect and not the player.
 */
#include "scripting/EventResult.h"

#include "audio/SoundManager.h"
#include "core/GameCtrl.h"
#include "core/GameLevel.h"
#include "platform/log/Log.h"
#include "platform/object/Scene.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"
#include "scripting/PlayerUnit.h"

const platform::TypeInfo& EventResult::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventResult>("EventResult", &Component::StaticType())
          .Field<&EventResult::loseType>("loseType")
          .Op<&EventResult::Result>("Result")
          .Op<&EventResult::Win>("Win")
          .Op<&EventResult::Lose>("Lose")
          .Op<&EventResult::PlayLoseSound>("PlayLoseSound")
          .Op<&EventResult::LoseEffect>("LoseEffect")
          .Build();
  return info;
}

void EventResult::Result(bool result) {
  GameCtrl* game = GameCtrl::Instance();
  // The first outcome of a level is the only one.
  if (game->GameState() != EGameState::Game || game->LevelDecided()) return;
  // Recorded now and not in Win or Lose, which run only after the delay; with the defaults that is
  // 1 second for a win and 3 for a loss.
  game->DecideOutcome(result);
  if (result) {
    // The method is named by a string, which the compiler does not check: a rename of Win has to
    // be repeated here.
    Invoke("Win", winDelay);
    SoundManager::Instance()->PlayAudio("Success1", false, 1);
    return;
  }
  PlayLoseSound();
  LoseEffect();
  Invoke("Lose", loseDelay);
}

void EventResult::Win() { GameCtrl::Instance()->GameOver(true, false); }

void EventResult::Lose() { GameCtrl::Instance()->GameOver(false, false); }

void EventResult::PlayLoseSound() {
  // Stands for a loseType that no case below names, so the sound is never null.
  const char* sound = "GetThing";
  switch (loseType) {
    case ELoseType::River: sound = "FallIntoWater"; break;
    case ELoseType::Spine:
    case ELoseType::Saw: sound = "SpineHit"; break;
    case ELoseType::BlackCloud:
    case ELoseType::Sheep:
    case ELoseType::ShrubSpine:
    case ELoseType::Bomb: sound = "GetThing"; break;
  }
  SoundManager::Instance()->PlayAudio(sound, false, 1);
}

void EventResult::LoseEffect() {
  platform::GameObject* player = PlayerUnit::Object("EventResult.LoseEffect");
  if (!player) return;
  GameCtrl* game = GameCtrl::Instance();
  if (const platform::GameObject* effect = game->loseEffect.Get()) {
    // Inside the level, so a restart during the effect takes it away with the level.
    platform::GameObject* level = game->curGameLevel ? game->curGameLevel->gameObject() : nullptr;
    platform::GameObject* spawned = platform::Runtime::Current().scene().Instantiate(*effect, level);
    spawned->SetLocalScale(platform::Vec3::One());
    spawned->SetPosition(player->position());
    spawned->SetActive(true);
  } else {
    platform::Log::Error("EventResult.LoseEffect: the game controller has no loseEffect");
  }
  // Reached with or without an effect: a missing loseEffect is logged, but the player still goes.
  player->SetActive(false);
}
