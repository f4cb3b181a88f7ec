/*
 * Carries the player unit through a pipe in two slides with a jump to the exit between them.
 * DoTransfer picks the downward or upward chain; its first stage freezes the unit, and each stage
 * passes the next one to Slide, which calls it when the tween completes. TransferFinish releases
 * the unit. isTransfering spans the whole chain and turns away further requests meanwhile.
 */
#include "unit/Pipe.h"

#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/tween/Tweens.h"
#include "unit/PipeTransfer.h"
#include "unit/UnitMovement.h"

const platform::TypeInfo& Pipe::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<Pipe>("Pipe", &Component::StaticType())
          .Field<&Pipe::pipeType>("pipeType")
          .Field<&Pipe::transferTsf>("transferTsf")
          .Field<&Pipe::centerTsf>("centerTsf")
          .Op<&Pipe::DoTransfer>("DoTransfer")
          .Op<&Pipe::BottomBottomDown>("BottomBottomDown")
          .Op<&Pipe::BottomTopDown>("BottomTopDown")
          .Op<&Pipe::TopTopUp>("TopTopUp")
          .Op<&Pipe::TopBottomUp>("TopBottomUp")
          .Op<&Pipe::TransferFinish>("TransferFinish")
          .Build();
  return info;
}

void Pipe::DoTransfer() {
  if (isTransfering) return;
  // Tested before the flag is set, so a refused request does not block the next one.
  if (!PipeTransfer::Unit()) {
    platform::Log::Error("Pipe: no player unit to transfer");
    return;
  }
  isTransfering = true;
  if (pipeType == PipeType::Bottom) BottomBottomDown();
  else TopTopUp();
}

void Pipe::Slide(float dy, void (Pipe::*next)()) {
  UnitMovement* unit = PipeTransfer::Unit();
  if (!unit) {
    isTransfering = false;
    return;
  }
  platform::GameObject* o = unit->gameObject();
  // The callback holds a Ref instead of a bare this: if the pipe is gone when the tween ends, the
  // chain simply stops.
  platform::Ref<Pipe> self(this);
  slide_ =
      platform::Tweens::LocalMoveYTo(o, o->localPosition().y + dy, PipeTransfer::kStageSeconds)
          .OnComplete([self, next] {
            if (Pipe* p = self.Get()) (p->*next)();
          });
}

void Pipe::BottomBottomDown() {
  UnitMovement* unit = PipeTransfer::Unit();
  if (!unit) return;
  PipeTransfer::Freeze(*unit);
  // Without a centre point the unit slides from where it stands, as it does on the way up.
  if (platform::GameObject* center = centerTsf.Get()) unit->gameObject()->SetPosition(center->position());
  Slide(moveDownPosY, &Pipe::BottomTopDown);
}

void Pipe::BottomTopDown() {
  UnitMovement* unit = PipeTransfer::Unit();
  if (!unit) return;
  if (platform::GameObject* exit = transferTsf.Get()) unit->gameObject()->SetPosition(exit->position());
  Slide(moveDownPosY, &Pipe::TransferFinish);
}

void Pipe::TopTopUp() {
  UnitMovement* unit = PipeTransfer::Unit();
  if (!unit) return;
  PipeTransfer::Freeze(*unit);
  Slide(moveUpPosY, &Pipe::TopBottomUp);
}

void Pipe::TopBottomUp() {
  UnitMovement* unit = PipeTransfer::Unit();
  if (!unit) return;
  if (platform::GameObject* exit = transferTsf.Get()) {
    unit->gameObject()->SetPosition(exit->position());
    // Unlike the downward way, this one leaves the unit a child of the exit, and the slide then
    // runs in the exit's local space.
    unit->gameObject()->SetParent(exit);
  }
  Slide(moveUpPosY, &Pipe::TransferFinish);
}

void Pipe::TransferFinish() {
  if (UnitMovement* unit = PipeTransfer::Unit()) PipeTransfer::Release(*unit);
  // Cleared even when the unit is gone, so the pipe can be used again.
  isTransfering = false;
}
