/*
 * Duplicates an object tree in two passes that share one map from each original to its
 * counterpart. CloneShape first creates the objects and components and fills the map, then
 * CopyFields walks both trees in step and copies the reflected values through CopyValue. The map
 * must be complete before fields are copied, because a reference may point to an object that comes
 * later in the tree.
 */
#include "platform/reflect/ObjectCopier.h"

#include "platform/event/BoolEvent.h"
#include "platform/event/VoidEvent.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/reflect/TypeInfo.h"

namespace platform {
namespace {
using Remap = std::unordered_map<const Object*, Object*>;

template <class T>
void Assign(const void* src, void* dst) {
  *static_cast<T*>(dst) = *static_cast<const T*>(src);
}

// Null and objects outside the copied tree are not in the map, so they come back unchanged.
Object* Redirect(Object* o, const Remap& remap) {
  auto it = remap.find(o);
  return it == remap.end() ? o : it->second;
}

// Copies the whole list first, so the operation and plain arguments carry over; then only the
// target and an object argument are redirected.
std::vector<ConfiguredCall> CopyCalls(const std::vector<ConfiguredCall>& calls, const Remap& remap) {
  std::vector<ConfiguredCall> out = calls;
  for (auto& call : out) {
    call.target = Ref<Component>(static_cast<Component*>(Redirect(call.target.Get(), remap)));
    if (auto* obj = std::get_if<Ref<GameObject>>(&call.arg))
      *obj = Ref<GameObject>(static_cast<GameObject*>(Redirect(obj->Get(), remap)));
  }
  return out;
}
} // namespace

void ObjectCopier::CopyValue(const ValueType& type, const void* src, void* dst, const Remap& remap) {
  switch (type.kind) {
    case ValueKind::Bool: return Assign<bool>(src, dst);
    case ValueKind::Int: return Assign<int>(src, dst);
    case ValueKind::Float: return Assign<float>(src, dst);
    case ValueKind::String: return Assign<std::string>(src, dst);
    case ValueKind::Vec2: return Assign<Vec2>(src, dst);
    case ValueKind::Vec3: return Assign<Vec3>(src, dst);
    case ValueKind::Color: return Assign<Color>(src, dst);
    case ValueKind::Layer: return Assign<Layer>(src, dst);
    case ValueKind::LayerMask: return Assign<LayerMask>(src, dst);
    case ValueKind::Resource: return Assign<ResourcePath>(src, dst);
    // Goes through the type's accessors because the enum's C++ type is not known here.
    case ValueKind::Enum: return type.setInt(dst, type.getInt(src));
    case ValueKind::ObjectRef:
    case ValueKind::ComponentRef: {
      Object* o = type.getRef(src);
      return type.setRef(dst, o ? Redirect(o, remap) : nullptr);
    }
    case ValueKind::VoidEvent:
      static_cast<VoidEvent*>(dst)->configured = CopyCalls(static_cast<const VoidEvent*>(src)->configured, remap);
      return;
    case ValueKind::BoolEvent:
      static_cast<BoolEvent*>(dst)->configured = CopyCalls(static_cast<const BoolEvent*>(src)->configured, remap);
      return;
    case ValueKind::List: {
      size_t n = type.size(src);
      // Sizes the destination first, so each index below exists and surplus elements from its
      // constructor are dropped.
      type.resize(dst, n);
      void* mutableSrc = const_cast<void*>(src);
      for (size_t i = 0; i < n; ++i) CopyValue(*type.element, type.at(mutableSrc, i), type.at(dst, i), remap);
      return;
    }
    // Recurses per field, so references nested inside records and lists are redirected too.
    case ValueKind::Struct:
      for (const FieldInfo& f : type.structInfo()->fields)
        CopyValue(*f.type, f.address(const_cast<void*>(src)), f.address(dst), remap);
      return;
  }
}

std::unique_ptr<GameObject> ObjectCopier::Copy(const GameObject& original) {
  Remap remap;
  std::unique_ptr<GameObject> copy = CloneShape(original, remap);
  CopyFields(original, *copy, remap);
  return copy;
}

// Components start with their constructor's values here; only the owner and enabled flag are set.
// Destroyed children are skipped with their whole subtree.
std::unique_ptr<GameObject> ObjectCopier::CloneShape(const GameObject& src, Remap& remap) {
  auto dst = std::make_unique<GameObject>(src.name());
  remap[&src] = dst.get();
  dst->activeSelf_ = src.activeSelf_;
  dst->layer_ = src.layer_;
  dst->localPosition_ = src.localPosition_;
  dst->localEuler_ = src.localEuler_;
  dst->localRotation_ = src.localRotation_;
  dst->localScale_ = src.localScale_;
  for (const auto& c : src.components_) {
    if (c->destroyed() || !c->Type().create) continue;
    dst->components_.push_back(c->Type().create());
    Component* made = dst->components_.back().get();
    made->Bind(dst.get());
    made->SetEnabledQuiet(c->enabled());
    remap[c.get()] = made;
  }
  for (const auto& child : src.children_) {
    if (child->destroyed()) continue;
    auto copy = CloneShape(*child, remap);
    copy->parent_ = dst.get();
    dst->children_.push_back(std::move(copy));
  }
  return dst;
}

// Pairs source and copy by position, so its skip tests must equal those in CloneShape. With
// components A, B (destroyed), C, the copy holds two: A pairs with index 0 and C with index 1.
void ObjectCopier::CopyFields(const GameObject& src, GameObject& dst, const Remap& remap) {
  size_t d = 0;
  for (const auto& c : src.components_) {
    if (c->destroyed() || !c->Type().create) continue;
    Component& target = *dst.components_[d++];
    // The address functions cast the void pointer back to Component before going to the concrete
    // type, so exactly a Component pointer must be passed.
    for (const FieldInfo* f : c->Type().AllFields())
      CopyValue(
          *f->type, f->address(static_cast<Component*>(c.get())), f->address(static_cast<Component*>(&target)), remap);
  }
  size_t k = 0;
  for (const auto& child : src.children_) {
    if (child->destroyed()) continue;
    CopyFields(*child, *dst.children_[k++], remap);
  }
}

} // namespace platform
