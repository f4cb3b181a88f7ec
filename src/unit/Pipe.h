#pragma once
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/tween/Tween.h"
#include "unit/PipeType.h"

/// Carries the player through a short animated transfer to its exit when level script asks.
class Pipe : public platform::Component {
  TF_COMPONENT(Pipe)
public:
  PipeType pipeType = PipeType::Top;               ///< up through the top, or down through the bottom
  platform::Ref<platform::GameObject> transferTsf; ///< the exit point
  platform::Ref<platform::GameObject> centerTsf;   ///< the entry point of a Bottom pipe
  float moveDownPosY = -2;                         ///< how far a Bottom transfer sinks at each end
  float moveUpPosY = 1.5f;                         ///< how far a Top transfer rises at each end
  bool isTransfering = false;                      ///< a transfer is running

  void DoTransfer();
  void BottomBottomDown();
  void BottomTopDown();
  void TopTopUp();
  void TopBottomUp();
  void TransferFinish();
  /// A ride cut short by the level going away stops moving the unit (it outlives the level).
  void OnDestroy() override { slide_.Kill(); }

private:
  /// Tweens the unit's local y by `dy` over 1 s, then calls `next` on this pipe if it still exists.
  void Slide(float dy, void (Pipe::*next)());

  platform::Tween slide_;
};
