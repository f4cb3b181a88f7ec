#pragma once
#include <string>

#include "platform/input/Input.h"
#include "unit/BaseMovement.h"

/// The player's character: the movement plus the desktop keyboard control, a timed super state
/// and the attachments level scripting switches (a held object, a diving glass, a light).
class UnitMovement : public BaseMovement {
  TF_COMPONENT(UnitMovement)
public:
  /// How long the super state lasts, seconds.
  static constexpr float kSuperStateSeconds = 20;

  platform::Ref<platform::GameObject> handHandle;     ///< attachment point of a held object
  platform::Ref<platform::GameObject> handGameObject; ///< the object held now, if any
  platform::Ref<platform::GameObject> divingGlass;    ///< diving-glass visual, shown on request
  platform::Ref<platform::GameObject> light2dObject;  ///< light visual, shown on request
  bool isNpc = false;                                 ///< true: no keyboard control
  bool superState = false;                            ///< the timed super state
  platform::Ref<platform::GameObject> superObj;       ///< shown exactly while the super state is on
  std::string m_Left0 = "Left";                       ///< move-left key
  std::string m_Left1 = "A";                          ///< move-left key
  std::string m_Right0 = "Right";                     ///< move-right key
  std::string m_Right1 = "D";                         ///< move-right key
  std::string m_Jump0 = "P";                          ///< jump key
  std::string m_Jump1 = "Space";                      ///< jump key
  std::string m_Jump2 = "W";                          ///< jump key
  std::string m_Jump3 = "Up";                         ///< jump key
  float prevLTime = -1;                               ///< when the held left press began; −1 when released
  float prevRTime = -1;                               ///< the same for the right keys

  void Update() override;

  bool SuperState() const { return superState; }
  /// On: ends by itself 20 s later. Off: cancels every pending delayed call of this component.
  void SetSuperState(bool value);
  void ResetSuperState() { SetSuperState(false); }
  void ShowDivingGlass(bool show);
  void ShowLight2d(bool show);
  /// Holds `handObj` at the hand, at its local origin and unit scale.
  void AddHandObject(platform::GameObject* handObj);
  /// Destroys the held object, if any.
  void RemoveHandObject();
  /// Back to how every level starts: body dynamic and colliding, at rest, and no super state,
  /// diving glass or light left over from the last level.
  void ResetForLevel();

private:
  /// The desktop build steers with the keyboard; devices use the play screen's buttons.
  bool KeyboardOn() const;
  void KeyboardControl();
  bool AnyJumpKey(bool (*test)(platform::KeyName)) const;
};
