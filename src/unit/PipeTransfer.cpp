/*
 * Takes the player unit out of input and physics for a pipe ride and puts it back afterwards.
 * Calls come in pairs, since nothing here undoes Freeze except Release.
 */
#include "unit/PipeTransfer.h"

#include "core/GameCtrl.h"
#include "unit/UnitMovement.h"

UnitMovement* PipeTransfer::Unit() { return GameCtrl::Instance()->curUnit.Get(); }

void PipeTransfer::Freeze(UnitMovement& unit) {
  unit.SetCanControl(false);
  if (platform::Rigidbody2D* rig = unit.Rig()) rig->SetBodyType(platform::RigidbodyType2D::Static);
  if (platform::BoxCollider2D* box = unit.C2D()) box->SetEnabled(false);
}

void PipeTransfer::Release(UnitMovement& unit) {
  unit.SetCanControl(true);
  if (platform::Rigidbody2D* rig = unit.Rig()) rig->SetBodyType(platform::RigidbodyType2D::Dynamic);
  if (platform::BoxCollider2D* box = unit.C2D()) box->SetEnabled(true);
  unit.Move(0);
}
