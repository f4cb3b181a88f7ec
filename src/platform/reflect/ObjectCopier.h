#pragma once
#include <memory>
#include <unordered_map>

namespace platform {

class GameObject;
class Object;
struct ValueType;

/// Deep copies of object trees through the reflected fields only.
/// References into the copied tree are redirected to the copy; others stay.
class ObjectCopier {
public:
  /// A copy of `original` with its children and components, outside any scene.
  static std::unique_ptr<GameObject> Copy(const GameObject& original);
  /// Copies one reflected value, redirecting references found in `remap`.
  static void CopyValue(
      const ValueType& type, const void* src, void* dst, const std::unordered_map<const Object*, Object*>& remap);

private:
  using Remap = std::unordered_map<const Object*, Object*>;
  static std::unique_ptr<GameObject> CloneShape(const GameObject& src, Remap& remap);
  static void CopyFields(const GameObject& src, GameObject& dst, const Remap& remap);
};

} // namespace platform
