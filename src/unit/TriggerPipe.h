#pragma once
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

/// A pipe the player enters by standing on its mouth; carries the unit down to its exit.
class TriggerPipe : public platform::Component {
  TF_COMPONENT(TriggerPipe)
public:
  std::string targetName = "Unit";                 ///< name of the object that may enter
  platform::Ref<platform::GameObject> transferTsf; ///< the exit point
  float movePosY = -1.5f;                          ///< how far the unit sinks at each end
  float posXMaxSubAbs = 0.4f;                      ///< largest distance from the centre at which entry happens
  bool isTransfering = false;                      ///< a transfer is running

  void OnTriggerEnter2D(platform::Collider2D& other) override;
  void OnTriggerStay2D(platform::Collider2D& other) override;
  void OnCollisionEnter2D(const platform::Collision2D& contact) override;
  void OnCollisionStay2D(const platform::Collision2D& contact) override;

  void OnTrigger();
  void BottomDown();
  void TopDown();
  void TransferFinish();

private:
  /// Starts a transfer when `other` is the target standing over the mouth.
  void Check(const platform::GameObject& other);
  void Slide(float dy, void (TriggerPipe::*next)());
};
