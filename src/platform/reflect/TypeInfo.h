#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/reflect/Arg.h"
#include "platform/reflect/ValueText.h"
#include "platform/reflect/ValueType.h"

namespace platform {

class Component;
class ConfigCheck;
class GameObject;

/// One configured field: its name, its value type and where it lives in the owner.
struct FieldInfo {
  std::string name;              ///< the name data files use
  const ValueType* type;         ///< how the value is read and copied
  void* (*address)(void* owner); ///< the field inside a component or record
};

/// One public operation callable by name with at most one constant argument.
struct OpInfo {
  std::string name;                               ///< the name data files use
  ArgKind arg = ArgKind::None;                    ///< the argument it takes
  void (*call)(Component&, const Arg&) = nullptr; ///< invokes it on a component
  std::span<const EnumEntry> enumEntries{};       ///< names data may give for an enum argument
};

/// Run-time state that is not configured (a body's velocity, the game state): read-only, for
/// replay checks and the inspector; data files never name it.
struct StateInfo {
  std::string name;                            ///< the name checks use
  std::string (*read)(const Component& owner); ///< the value as a field of its type prints
};

/// The fields of a plain record type.
struct StructInfo {
  std::string name;              ///< record type name
  std::vector<FieldInfo> fields; ///< fields in declaration order
};

/// The one description of a component type.
struct TypeInfo {
  std::string name;                                        ///< type name in data
  const TypeInfo* base = nullptr;                          ///< reflected base type, if any
  std::unique_ptr<Component> (*create)() = nullptr;        ///< null for abstract types
  std::vector<FieldInfo> fields;                           ///< own fields, declaration order
  std::vector<OpInfo> ops;                                 ///< own operations
  void (*check)(const Component&, ConfigCheck&) = nullptr; ///< own check of configured values, if any
  std::vector<StateInfo> states;                           ///< own readable run-time state

  const FieldInfo* FindField(std::string_view n) const;
  const OpInfo* FindOp(std::string_view n) const;
  /// This type or a type derived from `other`.
  bool IsA(const TypeInfo& other) const;
  /// Fields of the whole chain, bases first.
  std::vector<const FieldInfo*> AllFields() const;
  std::vector<const OpInfo*> AllOps() const;
  /// Runs the checks of the whole chain on `c`, bases first.
  void CheckConfig(const Component& c, ConfigCheck& out) const;
  std::vector<const StateInfo*> AllStates() const;
};

namespace detail {
template <class A>
constexpr ArgKind KindOf() {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
  else if constexpr (std::is_same_v<D, int> || std::is_enum_v<D>) return ArgKind::Int;
  else if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
  else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) return ArgKind::String;
  else if constexpr (std::is_same_v<D, GameObject*>) return ArgKind::Object;
  else static_assert(!sizeof(A), "operations take bool, int, enum, float, string or GameObject*");
}

template <class A>
std::remove_cvref_t<A> ArgAs(const Arg& a) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, GameObject*>) return std::get<Ref<GameObject>>(a).Get();
  else if constexpr (std::is_enum_v<D>) return static_cast<D>(std::get<int>(a));
  else if constexpr (std::is_same_v<D, std::string_view>) return std::get<std::string>(a);
  else return std::get<D>(a);
}

template <auto M>
struct OpTraits;
template <class C, class R, R (C::*M)()>
struct OpTraits<M> {
  using Class = C;
  static constexpr ArgKind kind = ArgKind::None;
  static void Call(Component& c, const Arg&) { (static_cast<C&>(c).*M)(); }
  static std::span<const EnumEntry> Names() { return {}; }
};
template <class C, class R, class A, R (C::*M)(A)>
struct OpTraits<M> {
  using Class = C;
  static constexpr ArgKind kind = KindOf<A>();
  static void Call(Component& c, const Arg& a) { (static_cast<C&>(c).*M)(ArgAs<A>(a)); }
  static std::span<const EnumEntry> Names() {
    if constexpr (std::is_enum_v<std::remove_cvref_t<A>>) return EnumNames<std::remove_cvref_t<A>>::entries;
    else return {};
  }
};

template <auto M>
struct CheckTraits;
template <class C, void (C::*M)(ConfigCheck&) const>
struct CheckTraits<M> {
  static void Call(const Component& c, ConfigCheck& out) { (static_cast<const C&>(c).*M)(out); }
};

template <auto M>
struct MemberTraits;
template <class C, class F, F C::*M>
struct MemberTraits<M> {
  using Class = C;
  using Field = F;
};
} // namespace detail

/// Builds the description of component type T (derived from the reflected type Base).
///
///   const TypeInfo& Spring::StaticType() {
///     static const TypeInfo info = TypeBuilder<Spring>("Spring", &Component::StaticType())
///         .Field<&Spring::force>("force")
///         .Op<&Spring::Launch>("Launch")
///         .Check<&Spring::CheckConfig>()   // void CheckConfig(ConfigCheck&) const
///         .Build();
///     return info;
///   }
template <class T>
class TypeBuilder {
public:
  TypeBuilder(std::string name, const TypeInfo* base) {
    info_.name = std::move(name);
    info_.base = base;
    if constexpr (!std::is_abstract_v<T>) info_.create = [] { return std::unique_ptr<Component>(new T()); };
  }
  template <auto M>
  TypeBuilder& Field(std::string name) {
    using F = typename detail::MemberTraits<M>::Field;
    info_.fields.push_back(
        {std::move(name), &ValueTypeOf<F>::Get(),
         [](void* owner) -> void* { return &(static_cast<T*>(static_cast<Component*>(owner))->*M); }});
    return *this;
  }
  template <auto M>
  TypeBuilder& Op(std::string name) {
    info_.ops.push_back(
        {std::move(name), detail::OpTraits<M>::kind, &detail::OpTraits<M>::Call, detail::OpTraits<M>::Names()});
    return *this;
  }
  /// The type's check of its configured values, run when a file holding it is loaded.
  template <auto M>
  TypeBuilder& Check() {
    info_.check = &detail::CheckTraits<M>::Call;
    return *this;
  }
  /// Run-time state read through a const getter or a data member (see StateInfo).
  template <auto M>
  TypeBuilder& State(std::string name) {
    info_.states.push_back(
        {std::move(name), [](const Component& owner) {
           const T& self = static_cast<const T&>(owner);
           auto value = [&] {
             if constexpr (std::is_member_function_pointer_v<decltype(M)>) return (self.*M)();
             else return self.*M;
           }();
           return ValueText::Format(ValueTypeOf<std::remove_cvref_t<decltype(value)>>::Get(), &value);
         }});
    return *this;
  }
  TypeInfo Build() { return std::move(info_); }

private:
  TypeInfo info_;
};

/// Builds the description of a plain record type R.
template <class R>
class StructBuilder {
public:
  explicit StructBuilder(std::string name) { info_.name = std::move(name); }
  template <auto M>
  StructBuilder& Field(std::string name) {
    using F = typename detail::MemberTraits<M>::Field;
    info_.fields.push_back(
        {std::move(name), &ValueTypeOf<F>::Get(), [](void* owner) -> void* { return &(static_cast<R*>(owner)->*M); }});
    return *this;
  }
  StructInfo Build() { return std::move(info_); }

private:
  StructInfo info_;
};

} // namespace platform
