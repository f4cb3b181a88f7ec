#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/object/Ref.h"
#include "platform/reflect/EnumNames.h"

namespace platform {

class GameObject;
class Component;
class VoidEvent;
class BoolEvent;
struct TypeInfo;
struct StructInfo;

/// A layer number that data files write by name.
struct Layer {
  int value = 0; ///< 0..31
};

/// A set of layers that data files write as a list of names.
struct LayerMask {
  unsigned bits = 0; ///< bit n set: layer n included
  bool Contains(int layer) const { return (bits >> layer) & 1u; }
};

/// A resource path below the data folder, without extension ("Sound/Jump").
struct ResourcePath {
  std::string path; ///< empty: no resource
};

enum class ValueKind {
  Bool,
  Int,
  Float,
  String,
  Vec2,
  Vec3,
  Color,
  Enum,
  Layer,
  LayerMask,
  Resource,
  ObjectRef,
  ComponentRef,
  VoidEvent,
  BoolEvent,
  List,
  Struct
};

/// How one C++ field type is read from data, copied on instantiate and shown.
struct ValueType {
  ValueKind kind;                               ///< what the storage holds
  const char* name;                             ///< type name for listings
  std::span<const EnumEntry> enumEntries{};     ///< names of an enum
  const TypeInfo* (*componentType)() = nullptr; ///< referenced component type
  const ValueType* element = nullptr;           ///< element type of a list
  const StructInfo* (*structInfo)() = nullptr;  ///< fields of a plain record
  int (*getInt)(const void*) = nullptr;         ///< enum read
  void (*setInt)(void*, int) = nullptr;         ///< enum write
  Object* (*getRef)(const void*) = nullptr;     ///< reference read
  void (*setRef)(void*, Object*) = nullptr;     ///< reference write (null clears)
  std::size_t (*size)(const void*) = nullptr;   ///< list length
  void (*resize)(void*, std::size_t) = nullptr; ///< list resize
  void* (*at)(void*, std::size_t) = nullptr;    ///< list element
};

template <class T, class = void>
struct ValueTypeOf;

#define TF_PLAIN_VALUE(Type, Kind, Name)               \
  template <>                                          \
  struct ValueTypeOf<Type> {                           \
    static const ValueType& Get() {                    \
      static const ValueType t{ValueKind::Kind, Name}; \
      return t;                                        \
    }                                                  \
  };
TF_PLAIN_VALUE(bool, Bool, "bool")
TF_PLAIN_VALUE(int, Int, "int")
TF_PLAIN_VALUE(float, Float, "float")
TF_PLAIN_VALUE(std::string, String, "string")
TF_PLAIN_VALUE(Vec2, Vec2, "Vec2")
TF_PLAIN_VALUE(Vec3, Vec3, "Vec3")
TF_PLAIN_VALUE(Color, Color, "Color")
TF_PLAIN_VALUE(Layer, Layer, "Layer")
TF_PLAIN_VALUE(LayerMask, LayerMask, "LayerMask")
TF_PLAIN_VALUE(ResourcePath, Resource, "Resource")
TF_PLAIN_VALUE(VoidEvent, VoidEvent, "VoidEvent")
TF_PLAIN_VALUE(BoolEvent, BoolEvent, "BoolEvent")
#undef TF_PLAIN_VALUE

template <class E>
struct ValueTypeOf<E, std::enable_if_t<std::is_enum_v<E>>> {
  static const ValueType& Get() {
    static const ValueType t{
        ValueKind::Enum,
        "enum",
        std::span<const EnumEntry>(EnumNames<E>::entries),
        nullptr,
        nullptr,
        nullptr,
        [](const void* p) { return static_cast<int>(*static_cast<const E*>(p)); },
        [](void* p, int v) { *static_cast<E*>(p) = static_cast<E>(v); }};
    return t;
  }
};

template <class T>
struct ValueTypeOf<Ref<T>> {
  static const ValueType& Get() {
    static const ValueType t = [] {
      ValueType v{std::is_same_v<T, GameObject> ? ValueKind::ObjectRef : ValueKind::ComponentRef, "ref"};
      if constexpr (!std::is_same_v<T, GameObject>) v.componentType = [] { return &T::StaticType(); };
      v.getRef = [](const void* p) -> Object* { return static_cast<const Ref<T>*>(p)->Get(); };
      v.setRef = [](void* p, Object* o) { *static_cast<Ref<T>*>(p) = Ref<T>(dynamic_cast<T*>(o)); };
      return v;
    }();
    return t;
  }
};

template <class T>
struct ValueTypeOf<std::vector<T>> {
  static const ValueType& Get() {
    static const ValueType t = [] {
      ValueType v{ValueKind::List, "list"};
      v.element = &ValueTypeOf<T>::Get();
      v.size = [](const void* p) { return static_cast<const std::vector<T>*>(p)->size(); };
      v.resize = [](void* p, std::size_t n) { static_cast<std::vector<T>*>(p)->resize(n); };
      v.at = [](void* p, std::size_t i) -> void* { return &(*static_cast<std::vector<T>*>(p))[i]; };
      return v;
    }();
    return t;
  }
};

/// Plain records (a struct with `static const StructInfo& Describe();`) are read field by field.
template <class T>
struct ValueTypeOf<T, std::enable_if_t<std::is_class_v<std::remove_cvref_t<decltype(T::Describe())>>>> {
  static const ValueType& Get() {
    static const ValueType t{ValueKind::Struct, "struct", {}, nullptr, nullptr, [] { return &T::Describe(); }};
    return t;
  }
};

} // namespace platform
