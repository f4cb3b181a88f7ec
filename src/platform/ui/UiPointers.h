#pragma once
#include <map>

#include "platform/math/Vec2.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Service.h"

namespace platform {

class GameObject;
class Runtime;
struct Pointer;

/// Delivers pointer down/up/exit/click to UI elements, before world colliders see the pointers.
/// A pointer goes to the topmost raycast target under it, or rather to the nearest object from
/// there up that has a behaviour of its own (a button's label passes its press to the button).
/// A press taken by the UI is marked `takenByUI` for as long as the pointer is held.
class UiPointers final : public Service {
public:
  explicit UiPointers(Runtime& runtime);

  void DeliverPointers() override;
  void OnSceneUnload() override { presses_.clear(); }
  /// The element a press at this screen point would go to, or null.
  static GameObject* ElementAt(Vec2 screen);

private:
  struct Press {
    Ref<GameObject> element;
    Vec2 pressPosition;
    bool inside = true;
  };
  void Handle(Pointer& p);

  Runtime& runtime_;
  std::map<int, Press> presses_;
};

} // namespace platform
