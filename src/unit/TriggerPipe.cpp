/*
 * Runs a pipe ride in two tweened stages. The contact callbacks feed Check, which calls OnTrigger;
 * BottomDown then freezes the unit and sinks it, TopDown moves it to the exit and sinks it again,
 * and TransferFinish releases it. Each tween's completion calls the next step, and isTransfering
 * turns away new contacts meanwhile.
 */
#include "unit/TriggerPipe.h"

#include <cmath>

#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/tween/Tweens.h"
#include "unit/PipeTransfer.h"
#include "unit/UnitMovement.h"

const platform::TypeInfo& TriggerPipe::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<TriggerPipe>("TriggerPipe", &Component::StaticType())
          .Field<&TriggerPipe::targetName>("targetName")
          .Field<&TriggerPipe::transferTsf>("transferTsf")
          .Op<&TriggerPipe::OnTrigger>("OnTrigger")
          .Op<&TriggerPipe::BottomDown>("BottomDown")
          .Op<&TriggerPipe::TopDown>("TopDown")
          .Op<&TriggerPipe::TransferFinish>("TransferFinish")
          .Build();
  return info;
}

void TriggerPipe::OnTriggerEnter2D(platform::Collider2D& other) { Check(*other.gameObject()); }
void TriggerPipe::OnTriggerStay2D(platform::Collider2D& other) { Check(*other.gameObject()); }
void TriggerPipe::OnCollisionEnter2D(const platform::Collision2D& contact) { Check(*contact.gameObject); }
void TriggerPipe::OnCollisionStay2D(const platform::Collision2D& contact) { Check(*contact.gameObject); }

void TriggerPipe::Check(const platform::GameObject& other) {
  if (isTransfering || other.name() != targetName) return;
  platform::Vec3 self = gameObject()->position();
  platform::Vec3 at = other.position();
  // The target's origin must be above the pipe's and close to its centre: with the default limit
  // of 0.4, an x offset of 0.3 enters and 0.5 does not.
  if (at.y <= self.y || std::fabs(at.x - self.x) > posXMaxSubAbs) return;
  OnTrigger();
}

void TriggerPipe::OnTrigger() {
  if (isTransfering) return;
  if (!PipeTransfer::Unit()) {
    platform::Log::Error("TriggerPipe: no player unit to transfer");
    return;
  }
  isTransfering = true;
  BottomDown();
}

void TriggerPipe::Slide(float dy, void (TriggerPipe::*next)()) {
  UnitMovement* unit = PipeTransfer::Unit();
  if (!unit) {
    isTransfering = false;
    return;
  }
  platform::GameObject* o = unit->gameObject();
  platform::Ref<TriggerPipe> self(this);
  // The goal is relative to the local y at the start of the stage: from 3, a dy of -1.5 ends at
  // 1.5. The completion holds a Ref, so it can skip the next step if this pipe is gone by then.
  platform::Tweens::LocalMoveYTo(o, o->localPosition().y + dy, PipeTransfer::kStageSeconds).OnComplete([self, next] {
    if (TriggerPipe* p = self.Get()) (p->*next)();
  });
}

void TriggerPipe::BottomDown() {
  UnitMovement* unit = PipeTransfer::Unit();
  if (!unit) return;
  PipeTransfer::Freeze(*unit);
  Slide(movePosY, &TriggerPipe::TopDown);
}

void TriggerPipe::TopDown() {
  UnitMovement* unit = PipeTransfer::Unit();
  if (!unit) return;
  // Parenting to the exit makes the local y that Slide reads relative to the exit. With no exit
  // set, the unit sinks again from where it is.
  if (platform::GameObject* exit = transferTsf.Get()) {
    unit->gameObject()->SetPosition(exit->position());
    unit->gameObject()->SetParent(exit);
  }
  Slide(movePosY, &TriggerPipe::TransferFinish);
}

void TriggerPipe::TransferFinish() {
  if (UnitMovement* unit = PipeTransfer::Unit()) {
    PipeTransfer::Release(*unit);
    // Undoes the parenting from TopDown, so the unit does not remain a child of the exit.
    unit->gameObject()->SetParent(nullptr);
  }
  isTransfering = false;
}
