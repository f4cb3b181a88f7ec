#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/reflect/EnumNames.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/ValueType.h"

namespace platform {

/// How a condition tests its parameter.
enum class AnimatorConditionMode { IsTrue, IsFalse, Greater, Less };

template <>
struct EnumNames<AnimatorConditionMode> {
  static constexpr EnumEntry entries[] = {{"IsTrue", 0}, {"IsFalse", 1}, {"Greater", 2}, {"Less", 3}};
};

/// One test of a transition; parameters never set read false / 0.
struct AnimatorCondition {
  std::string parameter;                                      ///< bool or float parameter name
  AnimatorConditionMode mode = AnimatorConditionMode::IsTrue; ///< the test
  float threshold = 0;                                        ///< compared with float parameters

  static const StructInfo& Describe();
};

/// A move between states when all its conditions hold. Without conditions it fires when the
/// source clip has played through once.
struct AnimatorTransition {
  std::string from;                          ///< source state; "Any": from every other state
  std::string to;                            ///< target state
  std::vector<AnimatorCondition> conditions; ///< all must hold

  static const StructInfo& Describe();
};

/// A clip of sprite frames.
struct AnimatorState {
  std::string name;                 ///< state name used by transitions and Play
  std::vector<ResourcePath> frames; ///< sprites in order
  float fps = 8;                    ///< frames per second
  bool loop = true;                 ///< restarts after the last frame; otherwise holds it

  static const StructInfo& Describe();
};

/// A state machine of frame clips that drives the sprite of the SpriteRenderer on its object.
class Animator : public Component {
  TF_COMPONENT(Animator)
public:
  std::vector<AnimatorState> states;           ///< the clips
  std::vector<AnimatorTransition> transitions; ///< checked in order each frame, "Any" ones first
  std::string defaultState;                    ///< entered at start; empty: the first state

  void SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
  void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  bool GetBool(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  /// Enters a state now, from its first frame; an unknown name is logged and ignored.
  void Play(std::string_view state);
  /// The current state's name ("" before start).
  const std::string& currentState() const;
  int currentFrame() const { return frame_; }

  void Start() override;
  void Update() override;

private:
  const AnimatorState* Find(std::string_view name) const;
  bool Holds(const AnimatorTransition& t) const;
  void Enter(const AnimatorState& s);
  void Advance(float dt);
  void ShowFrame() const;

  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, float, std::less<>> floats_;
  const AnimatorState* state_ = nullptr;
  float time_ = 0;
  int frame_ = 0;
  bool playedThrough_ = false;
};

} // namespace platform
