#include "core/Target.h"

#include "audio/SoundManager.h"
#include "core/GameCtrl.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& Target::StaticType() {
  static const platform::TypeInfo info = platform::TypeBuilder<Target>("Target", &Component::StaticType())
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
  SoundManager::Instance()->PlayAudio("Success1", false, 1);
  Invoke("CallWinLogic", 1);
}

void Target::PlayEffect() {
  if (platform::ParticleSystem* p = ps.Get()) p->Play();
}

void Target::CallWinLogic() { GameCtrl::Instance()->GameOver(true, false); }
