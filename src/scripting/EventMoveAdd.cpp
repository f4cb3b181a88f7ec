/*
 * Moves an object by a world-space offset with a tween timed from distance and speed. Start
 * records the home position for ResetPos and may call Play; MoveAddX and MoveAddY overwrite
 * moveAdd before calling it. Stop and the game-state handler act through m_tweener, which refers
 * to the newest move alone. The handler is registered on enable, and only if stopOnStateChange is
 * set.
 */
#include "scripting/EventMoveAdd.h"

#include <any>
#include <string>

#include "core/EGameState.h"
#include "core/EventManager.h"
#include "core/UConst.h"
#include "platform/reflect/ConfigCheck.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/tween/Tweens.h"

const platform::TypeInfo& EventMoveAdd::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventMoveAdd>("EventMoveAdd", &Component::StaticType())
          .Field<&EventMoveAdd::moveAdd>("moveAdd")
          .Field<&EventMoveAdd::speed>("speed")
          .Field<&EventMoveAdd::playOnStart>("playOnStart")
          .Field<&EventMoveAdd::m_FinishEvent>("m_FinishEvent")
          .Field<&EventMoveAdd::moveEase>("moveEase")
          .Field<&EventMoveAdd::stopOnStateChange>("stopOnStateChange")
          .Op<&EventMoveAdd::Play>("Play")
          .Op<&EventMoveAdd::Stop>("Stop")
          .Op<&EventMoveAdd::MoveAddX>("MoveAddX")
          .Op<&EventMoveAdd::MoveAddY>("MoveAddY")
          .Op<&EventMoveAdd::ResetPos>("ResetPos")
          .Check<&EventMoveAdd::CheckConfig>()
          .Build();
  return info;
}

void EventMoveAdd::CheckConfig(platform::ConfigCheck& check) const { check.Positive("speed", speed); }

namespace {
// Register and UnRegister both get their handler from here, so the two calls name the same object
// and method.
TovuEvent::EventHandler Handler(EventMoveAdd* self) {
  return TovuEvent::EventHandler::Of(self, &EventMoveAdd::OnGameStateChange);
}
} // namespace

void EventMoveAdd::OnEnable() {
  if (!stopOnStateChange) return;
  TovuEvent::EventManager::Instance()->Register(std::string(UConst::Event_Game_State_Change), Handler(this));
}

void EventMoveAdd::OnDisable() {
  // stopOnStateChange must keep its value between enable and disable, or this return leaves the
  // handler registered. Without an event manager there is nothing to unregister from.
  if (!stopOnStateChange || !TovuEvent::EventManager::HasInstance()) return;
  TovuEvent::EventManager::Instance()->UnRegister(std::string(UConst::Event_Game_State_Change), Handler(this));
}

void EventMoveAdd::Start() {
  startPos = gameObject()->position();
  if (playOnStart) Play();
}

void EventMoveAdd::Play() {
  if (!enabled()) return;
  platform::GameObject* o = gameObject();
  // A moveAdd of (3, 4, 0) has length 5, so at speed 2 the move takes 2.5 seconds. The division
  // relies on CheckConfig's rule that speed is above 0.
  float duration = moveAdd.Length() / speed;
  // Lets a move that completes after this component is gone skip the event.
  platform::Ref<EventMoveAdd> self(this);
  m_tweener = platform::Tweens::MoveTo(o, o->position() + moveAdd, duration).SetEase(moveEase).OnComplete([self] {
    if (self) self->m_FinishEvent.Invoke();
  });
}

void EventMoveAdd::Stop() { m_tweener.Kill(); }

void EventMoveAdd::MoveAddX(float moveAddX) {
  // The new offset stays in place, so a later plain Play repeats it.
  moveAdd = {moveAddX, 0, 0};
  Play();
}

void EventMoveAdd::MoveAddY(float moveAddY) {
  moveAdd = {0, moveAddY, 0};
  Play();
}

void EventMoveAdd::ResetPos() { gameObject()->SetPosition(startPos); }

void EventMoveAdd::OnGameStateChange(platform::Object*, const TovuEvent::Event& eArgs) {
  if (!m_tweener) return;
  const auto* args = eArgs.eventArgs.args;
  // The state is expected as the first argument. The pointer form of any_cast gives null for
  // another type instead of throwing, and the event is then ignored.
  const EGameState* state = args && !args->empty() ? std::any_cast<EGameState>(&args->front()) : nullptr;
  if (!state) return;
  if (*state == EGameState::Game) m_tweener.TogglePause();
  else m_tweener.Pause();
}
