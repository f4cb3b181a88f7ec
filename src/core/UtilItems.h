#pragma once
#include "platform/math/Vec3.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/runtime/Runtime.h"

/// Copies of list-item templates placed under a parent.
class UtilItems {
public:
  /// Instantiates `original` under `parent` at its origin with unit scale, active; its T, if any.
  template <class T>
  static T* CreateItem(const platform::GameObject& original, platform::GameObject* parent) {
    platform::GameObject* item = platform::Runtime::Current().scene().Instantiate(original, parent);
    item->SetLocalPosition({0, 0, 0});
    item->SetLocalScale(platform::Vec3::One());
    item->SetActive(true);
    return item->GetComponent<T>();
  }
};
