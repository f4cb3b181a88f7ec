#pragma once
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Scene.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"

/// Base of every manager: one scene-wide instance of T, found or made on first use.
template <class T>
class Singleton : public platform::Component {
public:
  /// The recorded instance; else the first active one in the scene; else a new object
  /// "Singleton of <full type name>" carrying a new T.
  static T* Instance() {
    if (T* recorded = mInstance.Get()) return recorded;
    platform::Scene& scene = platform::Runtime::Current().scene();
    T* found = scene.FindObjectOfType<T>();
    if (!found) found = scene.CreateObject("Singleton of " + T::StaticType().name)->template AddComponent<T>();
    mInstance = platform::Ref<T>(found);
    return found;
  }
  /// True when an instance is recorded and alive (does not create one).
  static bool HasInstance() { return static_cast<bool>(mInstance); }

protected:
  Singleton() = default;

private:
  static inline platform::Ref<T> mInstance;
};
