/*
 * Adds to BaseMovement what the player's character needs: desktop key and mouse control, a timed
 * super state, props that can be shown or hidden, an object held in the hand, and a reset for a
 * new level. Update handles the keys before the base update, so this frame's move and jump
 * requests are already made when the base runs.
 */
#include "unit/UnitMovement.h"

#include "platform/input/Input.h"
#include "platform/object/Scene.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"

const platform::TypeInfo& UnitMovement::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<UnitMovement>("UnitMovement", &BaseMovement::StaticType())
          .Field<&UnitMovement::handHandle>("handHandle")
          .Field<&UnitMovement::divingGlass>("divingGlass")
          .Field<&UnitMovement::light2dObject>("light2dObject")
          .Field<&UnitMovement::isNpc>("isNpc")
          .Field<&UnitMovement::superObj>("superObj")
          .Field<&UnitMovement::m_Left0>("m_Left0")
          .Field<&UnitMovement::m_Left1>("m_Left1")
          .Field<&UnitMovement::m_Right0>("m_Right0")
          .Field<&UnitMovement::m_Right1>("m_Right1")
          .Field<&UnitMovement::m_Jump0>("m_Jump0")
          .Field<&UnitMovement::m_Jump1>("m_Jump1")
          .Field<&UnitMovement::m_Jump2>("m_Jump2")
          .Field<&UnitMovement::m_Jump3>("m_Jump3")
          .State<&UnitMovement::superState>("superState")
          .Op<&UnitMovement::SetSuperState>("SetSuperState")
          .Op<&UnitMovement::ResetSuperState>("ResetSuperState")
          .Op<&UnitMovement::ShowDivingGlass>("ShowDivingGlass")
          .Op<&UnitMovement::ShowLight2d>("ShowLight2d")
          .Op<&UnitMovement::AddHandObject>("AddHandObject")
          .Op<&UnitMovement::RemoveHandObject>("RemoveHandObject")
          .Build();
  return info;
}

namespace {
// An empty reference is skipped, so a character may leave any of these props unset.
void Show(const platform::Ref<platform::GameObject>& object, bool show) {
  if (platform::GameObject* o = object.Get()) o->SetActive(show);
}
} // namespace

void UnitMovement::Update() {
  if (KeyboardOn()) KeyboardControl();
  BaseMovement::Update();
}

bool UnitMovement::KeyboardOn() const { return !isNpc && platform::Runtime::Current().options().platform == "desktop"; }

bool UnitMovement::AnyJumpKey(bool (*test)(platform::KeyName)) const {
  return test(m_Jump0) || test(m_Jump1) || test(m_Jump2) || test(m_Jump3);
}

void UnitMovement::KeyboardControl() {
  using platform::Input;
  float now = static_cast<float>(platform::Time::time());
  float d = 0;
  if (Input::GetKey(m_Left0) || Input::GetKey(m_Left1)) {
    if (prevLTime < 0) prevLTime = now;
    d = prevLTime > prevRTime ? -1 : 0;
  } else {
    prevLTime = -1;
  }
  if (Input::GetKey(m_Right0) || Input::GetKey(m_Right1)) {
    if (prevRTime < 0) prevRTime = now;
    if (prevRTime > prevLTime) d = 1;
  } else {
    prevRTime = -1;
  }
  // The play screen's touch buttons steer the same unit on the desktop: the keyboard only
  // speaks while one of its move keys is down or has just been let go.
  bool keyed =
      prevLTime >= 0 || prevRTime >= 0 || Input::GetKeyUp(m_Left0) || Input::GetKeyUp(m_Left1) ||
      Input::GetKeyUp(m_Right0) || Input::GetKeyUp(m_Right1);
  // When the last held move key is let go, d is 0 and GetKeyUp still lets this call through, which
  // sends the stop. On later frames no call is made, so a touch button's request stands.
  if (keyed) Move(d);
  if (AnyJumpKey(&Input::GetKeyDown) || Input::GetMouseButtonDown(1)) Jump();
  if (AnyJumpKey(&Input::GetKeyUp) || Input::GetMouseButtonUp(1)) SwitchGravityScale(false);
}

void UnitMovement::SetSuperState(bool value) {
  superState = value;
  // The string matches the operation name registered in StaticType; rename the two together.
  // Turning the state off early cancels the pending call, so an old timer does not end a super
  // state started later.
  if (value) Invoke("ResetSuperState", kSuperStateSeconds);
  else CancelInvoke();
  Show(superObj, value);
}

void UnitMovement::ShowDivingGlass(bool show) { Show(divingGlass, show); }

void UnitMovement::ShowLight2d(bool show) { Show(light2dObject, show); }

void UnitMovement::AddHandObject(platform::GameObject* handObj) {
  if (!handObj) return;
  // RemoveHandObject acts on the object remembered here, the latest one added.
  handGameObject = handObj;
  handObj->SetParent(handHandle.Get(), false);
  // Position and scale are overwritten after parenting, so the object sits at the hand's origin at
  // unit scale whatever it had before. Its rotation is not set here.
  handObj->SetLocalPosition({0, 0, 0});
  handObj->SetLocalScale(platform::Vec3::One());
}

// Destroys the held object instead of just detaching it, so callers must not go on using it.
void UnitMovement::RemoveHandObject() {
  platform::GameObject* held = handGameObject.Get();
  if (!held) return;
  platform::Runtime::Current().scene().Destroy(held);
  handGameObject.Reset();
}

// Restores the body and collider that PipeTransfer::Freeze switches off, which matters when a ride
// is cut short and TransferFinish does not run. It also clears leftover speed, the super state and
// the diving glass and light, so they do not carry over into the next level.
void UnitMovement::ResetForLevel() {
  if (platform::Rigidbody2D* rig = Rig()) {
    rig->SetBodyType(platform::RigidbodyType2D::Dynamic);
    rig->SetVelocity({0, 0});
  }
  if (platform::BoxCollider2D* box = C2D()) box->SetEnabled(true);
  SwitchGravityScale(false);
  ResetSuperState();
  ShowDivingGlass(false);
  ShowLight2d(false);
}
