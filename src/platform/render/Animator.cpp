/*
 * Plays sprite frame animations as a state machine. Start enters the first state; each Update then
 * advances the time, picks at most one transition and enters its target. Enter resets the playback
 * and shows frame 0, and ShowFrame hands the frame to the sibling SpriteRenderer. Conditions read
 * the named bools and floats held by the animator.
 */
#include "platform/render/Animator.h"

#include <cmath>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {
// currentState returns a reference, so the answer without a state needs an object that outlives
// the call.
const std::string kNoState;
} // namespace

const StructInfo& AnimatorCondition::Describe() {
  static const StructInfo info =
      StructBuilder<AnimatorCondition>("AnimatorCondition")
          .Field<&AnimatorCondition::parameter>("parameter")
          .Field<&AnimatorCondition::mode>("mode")
          .Field<&AnimatorCondition::threshold>("threshold")
          .Build();
  return info;
}

const StructInfo& AnimatorTransition::Describe() {
  static const StructInfo info =
      StructBuilder<AnimatorTransition>("AnimatorTransition")
          .Field<&AnimatorTransition::from>("from")
          .Field<&AnimatorTransition::to>("to")
          .Field<&AnimatorTransition::conditions>("conditions")
          .Build();
  return info;
}

const StructInfo& AnimatorState::Describe() {
  static const StructInfo info =
      StructBuilder<AnimatorState>("AnimatorState")
          .Field<&AnimatorState::name>("name")
          .Field<&AnimatorState::frames>("frames")
          .Field<&AnimatorState::fps>("fps")
          .Field<&AnimatorState::loop>("loop")
          .Build();
  return info;
}

const TypeInfo& Animator::StaticType() {
  static const TypeInfo info =
      TypeBuilder<Animator>("Animator", &Component::StaticType())
          .Field<&Animator::states>("states")
          .Field<&Animator::transitions>("transitions")
          .Field<&Animator::defaultState>("defaultState")
          .Op<&Animator::Play>("Play")
          .Build();
  return info;
}

// A parameter that was never set reads as false, so an IsFalse condition on it holds; an unset
// float reads as 0.
bool Animator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

float Animator::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0 : it->second;
}

const std::string& Animator::currentState() const { return state_ ? state_->name : kNoState; }

const AnimatorState* Animator::Find(std::string_view name) const {
  for (const AnimatorState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

void Animator::Play(std::string_view name) {
  const AnimatorState* s = Find(name);
  if (!s) {
    Log::Error("Animator on \"" + gameObject()->name() + "\": no state \"" + std::string(name) + "\"");
    return;
  }
  Enter(*s);
}

void Animator::Enter(const AnimatorState& s) {
  // Points into the states vector, so adding or removing states while one is playing would leave
  // it dangling.
  state_ = &s;
  time_ = 0;
  frame_ = 0;
  playedThrough_ = false;
  ShowFrame();
}

void Animator::Start() {
  if (states.empty()) return;
  const AnimatorState* first = defaultState.empty() ? &states.front() : Find(defaultState);
  // Play fails the same lookup, which logs the missing name; no state is entered and Update stays
  // idle.
  if (!first) return Play(defaultState);
  Enter(*first);
}

bool Animator::Holds(const AnimatorTransition& t) const {
  // Without conditions the transition waits until the frames have run through once, also in a
  // looping state.
  if (t.conditions.empty()) return playedThrough_;
  for (const AnimatorCondition& c : t.conditions) {
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::IsTrue: ok = GetBool(c.parameter); break;
      case AnimatorConditionMode::IsFalse: ok = !GetBool(c.parameter); break;
      case AnimatorConditionMode::Greater: ok = GetFloat(c.parameter) > c.threshold; break;
      case AnimatorConditionMode::Less: ok = GetFloat(c.parameter) < c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::Update() {
  if (!state_) return;
  // Runs before the transitions, so a state that ends in this update can be left in the same
  // update.
  Advance(Runtime::Current().deltaTime());
  const AnimatorTransition* chosen = nullptr;
  // Pass 0 tries the "Any" transitions and pass 1 those of the current state; within a pass, list
  // order decides.
  for (int pass = 0; pass < 2 && !chosen; ++pass)
    for (const AnimatorTransition& t : transitions) {
      bool any = t.from == "Any";
      if ((pass == 0) != any) continue;
      // An "Any" transition into the current state is skipped, or it would restart at frame 0 on
      // each update while its conditions hold.
      if (any ? t.to == state_->name : t.from != state_->name) continue;
      if (Holds(t)) {
        chosen = &t;
        break;
      }
    }
  if (!chosen) return;
  if (const AnimatorState* next = Find(chosen->to)) Enter(*next);
}

void Animator::Advance(float dt) {
  int count = static_cast<int>(state_->frames.size());
  // Also guards the modulo below against zero. Such a state never counts as played through, so
  // only transitions with conditions can leave it.
  if (count == 0 || state_->fps <= 0) return;
  time_ += dt;
  // The small addition absorbs rounding in the summed time: at 10 fps, a sum just under 0.3 s
  // still gives step 3, not 2.
  int step = static_cast<int>(std::floor(time_ * state_->fps + 1e-4f));
  if (step >= count) playedThrough_ = true;
  // With 4 frames at 8 fps, 0.5 s gives step 4: a loop returns to frame 0, otherwise frame 3
  // stays.
  int frame = state_->loop ? step % count : std::min(step, count - 1);
  // The sprite is written only when the frame changes.
  if (frame == frame_) return;
  frame_ = frame;
  ShowFrame();
}

void Animator::ShowFrame() const {
  if (!state_ || state_->frames.empty()) return;
  if (auto* sr = GetComponent<SpriteRenderer>()) sr->sprite = state_->frames[static_cast<size_t>(frame_)];
}

} // namespace platform
