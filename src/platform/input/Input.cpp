/*
 * Keeps the state of keys, mouse buttons and pointers that the static getters read through the
 * current runtime's service. Events from SDL and from injection share one queue and change that
 * state only in PollInput, which first clears the last frame's edges and then applies the queue in
 * order. Held states carry over from frame to frame, while edges last until the next poll. Without
 * an input service the state getters answer false, a default position or an empty list.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/input/SdlEventSource.h"
#include "platform/runtime/Runtime.h"

namespace platform {

Input::Input(bool readSystemEvents) {
  if (readSystemEvents) system_ = std::make_unique<SdlEventSource>();
}

// Defined here because the header only declares SdlEventSource, and unique_ptr needs the complete
// type to delete it.
Input::~Input() = default;

Input* Input::Instance() { return Runtime::HasCurrent() ? Runtime::Current().GetService<Input>() : nullptr; }

// Null for a key that has had no event yet; looking a key up does not add it to the map.
const Input::Edge* Input::FindKey(KeyName key) const {
  auto it = keys_.find(key);
  return it == keys_.end() ? nullptr : &it->second;
}

bool Input::GetKey(KeyName key) {
  const Input* in = Instance();
  const Edge* e = in ? in->FindKey(key) : nullptr;
  return e && e->held;
}

bool Input::GetKeyDown(KeyName key) {
  const Input* in = Instance();
  const Edge* e = in ? in->FindKey(key) : nullptr;
  return e && e->down;
}

bool Input::GetKeyUp(KeyName key) {
  const Input* in = Instance();
  const Edge* e = in ? in->FindKey(key) : nullptr;
  return e && e->up;
}

bool Input::GetMouseButton(int button) {
  const Input* in = Instance();
  if (!in) return false;
  // Button 0 has no entry of its own: it is down while at least one pointer is. Buttons 1 and 2
  // are stored at index 0 and 1.
  if (button == 0)
    return std::any_of(in->pointers_.begin(), in->pointers_.end(), [](const Pointer& p) { return p.held; });
  return button > 0 && button < kButtons && in->buttons_[button - 1].held;
}

bool Input::GetMouseButtonDown(int button) {
  const Input* in = Instance();
  if (!in) return false;
  if (button == 0)
    return std::any_of(in->pointers_.begin(), in->pointers_.end(), [](const Pointer& p) { return p.wentDown; });
  return button > 0 && button < kButtons && in->buttons_[button - 1].down;
}

bool Input::GetMouseButtonUp(int button) {
  const Input* in = Instance();
  if (!in) return false;
  if (button == 0)
    return std::any_of(in->pointers_.begin(), in->pointers_.end(), [](const Pointer& p) { return p.wentUp; });
  return button > 0 && button < kButtons && in->buttons_[button - 1].up;
}

Vec2 Input::mousePosition() {
  const Input* in = Instance();
  return in ? in->mousePosition_ : Vec2{};
}

const std::vector<Pointer>& Input::pointers() {
  static const std::vector<Pointer> none;
  const Input* in = Instance();
  return in ? in->pointers_ : none;
}

bool Input::touchSeen() {
  const Input* in = Instance();
  return in && in->touchSeen_;
}

bool Input::IsKeyName(KeyName key) { return SdlEventSource::IsKeyName(key); }

void Input::InjectKey(KeyName key, bool down) { queued_.push_back({Event::Kind::Key, std::string(key), 0, {}, down}); }

void Input::InjectPointer(int id, Vec2 screenPosition, bool down) {
  queued_.push_back({Event::Kind::Pointer, {}, id, screenPosition, down});
}

void Input::InjectPointerMove(int id, Vec2 screenPosition) {
  queued_.push_back({Event::Kind::Move, {}, id, screenPosition, false});
}

void Input::InjectMouseButton(int button, bool down) {
  // Button 0 must not get into the queue, since Apply uses the number minus one as an index.
  if (button <= 0 || button >= kButtons) return;
  queued_.push_back({Event::Kind::Button, {}, button, {}, down});
}

void Input::PollInput() {
  BeginFrame();
  // Poll adds to the same queue, so events injected since the last poll are applied before SDL's.
  if (system_) system_->Poll(*this);
  std::vector<Event> events;
  events.swap(queued_);
  for (const Event& e : events) Apply(e);
}

std::vector<std::string> Input::KeysChanged(bool wentDown) const {
  std::vector<std::string> out;
  for (const auto& [name, edge] : keys_)
    if (wentDown ? edge.down : edge.up) out.push_back(name);
  return out;
}

void Input::BeginFrame() {
  for (auto& [name, edge] : keys_) edge.down = edge.up = false;
  for (Edge& b : buttons_) b.down = b.up = false;
  // A lifted pointer stays listed for the frame of its release so that wentUp can be read, and
  // goes here. The takenByUI mark of a held pointer is not reset, so it outlasts the frame of the
  // press.
  std::erase_if(pointers_, [](const Pointer& p) { return !p.held; });
  for (Pointer& p : pointers_) p.wentDown = p.wentUp = false;
}

void Input::Apply(const Event& e) {
  switch (e.kind) {
    case Event::Kind::Key: {
      Edge& k = keys_[e.key];
      // Edges are set only when the held state changes. A press and a release in one poll leave
      // down and up true and held false; a second press of a held key sets nothing.
      if (e.down && !k.held) k.down = true;
      if (!e.down && k.held) k.up = true;
      k.held = e.down;
      break;
    }
    case Event::Kind::Button: {
      Edge& b = buttons_[e.id - 1];
      if (e.down && !b.held) b.down = true;
      if (!e.down && b.held) b.up = true;
      b.held = e.down;
      break;
    }
    case Event::Kind::Pointer:
      if (e.down && e.id != 0) touchSeen_ = true;
      ApplyPointer(e.id, e.position, e.down);
      break;
    case Event::Kind::Move:
      mousePosition_ = e.position;
      // A mouse moving with no button down has no held pointer, so only mousePosition_ follows it.
      if (Pointer* p = FindPointer(e.id); p && p->held) p->position = e.position;
      break;
  }
}

void Input::ApplyPointer(int id, Vec2 position, bool down) {
  mousePosition_ = position;
  Pointer* p = FindPointer(id);
  if (down) {
    // A repeated press of a held pointer is ignored, which keeps its pressPosition.
    if (p && p->held) return;
    if (!p) p = &pointers_.emplace_back();
    // A finger lifted and pressed again inside one frame is a new press.
    *p = Pointer{id, position, position, true, true, p->wentUp, false};
    return;
  }
  // A release without a press is dropped. Otherwise pressPosition stays as it was, so readers can
  // still compare both ends of the drag.
  if (!p || !p->held) return;
  p->position = position;
  p->held = false;
  p->wentUp = true;
}

Pointer* Input::FindPointer(int id) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
  return it == pointers_.end() ? nullptr : &*it;
}

} // namespace platform
