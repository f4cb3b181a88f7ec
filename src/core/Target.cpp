/*
 * Turns reaching the target into a win: TriggerWin settles the outcome, plays effect and sound,
 * and schedules CallWinLogic to end the game after a delay. The isOver flag keeps a repeated
 * trigger from doing this twice.
 */
#include "core/Target.h"

#include <any>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameCtrl.h"
#include "core/UConst.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& Target::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<Target>("Target", &Component::StaticType())
          .Field<&Target::ps>("ps")
          .Op<&Target::ResetTarget>("ResetTarget")
          .Op<&Target::TriggerWin>("TriggerWin")
          .Op<&Target::PlayEffect>("PlayEffect")
          .Op<&Target::CallWinLogic>("CallWinLogic")
          .Build();
  return info;
}

void Target::TriggerWin() {
  // A level already lost stays lost.
  if (isOver || GameCtrl::Instance()->LevelDecided()) return;
  GameCtrl::Instance()->DecideOutcome(true);
  isOver = true;
  PlayEffect();
  // The array lives only until this method returns, so its address must not be kept.
  std::vector<std::any> sound{std::string("Success1")};
  TovuEvent::EventManager::Instance()->PushEvent(std::string(UConst::Event_Play_Sound), nullptr, &sound);
  Invoke("CallWinLogic", 1);
}

void Target::PlayEffect() {
  // Without a live particle system the win goes on with no effect.
  if (platform::ParticleSystem* p = ps.Get()) p->Play();
}

void Target::CallWinLogic() { GameCtrl::Instance()->GameOver(true, false); }
