#pragma once
#include <map>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Service.h"

namespace platform {

struct Pointer;

/// Sends presses that no UI element took to the topmost collider under them (OnMouseDown), and
/// their release, wherever it happens, to the same object (OnMouseUp).
/// Added after the UI so that it sees which pointers the UI took.
class WorldPointers final : public Service {
public:
  void DeliverPointers() override;
  void OnSceneUnload() override { pressed_.clear(); }

private:
  void Press(const Pointer& p);
  void Release(int id);

  std::map<int, Ref<GameObject>> pressed_; ///< pointer id → object it pressed
};

} // namespace platform
