/*
 * Prints a reflected value as JSON-like text by switching on its kind. Lists and records call
 * Format again for their parts, so nesting depth follows the data. Event calls go through Calls,
 * and text and names go through Quoted.
 */
#include "platform/reflect/ValueText.h"

#include <cstdio>

#include "platform/event/BoolEvent.h"
#include "platform/event/VoidEvent.h"
#include "platform/object/GameObject.h"
#include "platform/reflect/TypeInfo.h"

namespace platform {
namespace {
// %g keeps six significant digits and drops trailing zeros: 0.5 prints as 0.5, 1234567 as
// 1.23457e+06. Close floats can therefore print alike.
std::string Number(float f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
  return buf;
}

// Puts a backslash before quotes and backslashes, so the text cannot end its own string early: a"b
// becomes "a\"b".
std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Prints the target as object:type plus the operation's name; a missing target or operation
// becomes an empty string. Arguments are left out, so calls that differ only there print the same.
std::string Calls(const std::vector<ConfiguredCall>& calls) {
  std::string out = "[";
  for (const auto& c : calls) {
    // A size above 1 means something already follows the opening bracket, so a comma is due.
    if (out.size() > 1) out += ", ";
    Component* target = c.target.Get();
    out += "{\"target\": " + Quoted(target ? target->gameObject()->name() + ":" + target->Type().name : "") +
           ", \"call\": " + Quoted(c.op ? c.op->name : "") + "}";
  }
  return out + "]";
}
} // namespace

std::string ValueText::Format(const ValueType& type, const void* v) {
  switch (type.kind) {
    case ValueKind::Bool: return *static_cast<const bool*>(v) ? "true" : "false";
    case ValueKind::Int: return std::to_string(*static_cast<const int*>(v));
    case ValueKind::Float: return Number(*static_cast<const float*>(v));
    case ValueKind::String: return Quoted(*static_cast<const std::string*>(v));
    case ValueKind::Vec2: {
      auto p = *static_cast<const Vec2*>(v);
      return "[" + Number(p.x) + ", " + Number(p.y) + "]";
    }
    case ValueKind::Vec3: {
      auto p = *static_cast<const Vec3*>(v);
      return "[" + Number(p.x) + ", " + Number(p.y) + ", " + Number(p.z) + "]";
    }
    case ValueKind::Color: {
      auto c = *static_cast<const Color*>(v);
      return "[" + Number(c.r) + ", " + Number(c.g) + ", " + Number(c.b) + ", " + Number(c.a) + "]";
    }
    case ValueKind::Enum: {
      int n = type.getInt(v);
      auto name = EnumName(type.enumEntries, n);
      // A number without a name is still shown, as a bare number.
      return name.empty() ? std::to_string(n) : Quoted(std::string(name));
    }
    case ValueKind::Layer: return std::to_string(static_cast<const Layer*>(v)->value);
    case ValueKind::LayerMask: return std::to_string(static_cast<const LayerMask*>(v)->bits);
    case ValueKind::Resource: return Quoted(static_cast<const ResourcePath*>(v)->path);
    case ValueKind::ObjectRef:
    case ValueKind::ComponentRef: {
      Object* o = type.getRef(v);
      // The bare null differs from an object that is named null, which is quoted.
      return o ? Quoted(o->name()) : "null";
    }
    case ValueKind::VoidEvent: return Calls(static_cast<const VoidEvent*>(v)->configured);
    case ValueKind::BoolEvent: return Calls(static_cast<const BoolEvent*>(v)->configured);
    case ValueKind::List: {
      std::string out = "[";
      // The element accessor takes a non-const pointer; the list is only read here.
      void* list = const_cast<void*>(v);
      for (size_t i = 0; i < type.size(v); ++i) out += (i ? ", " : "") + Format(*type.element, type.at(list, i));
      return out + "]";
    }
    case ValueKind::Struct: {
      std::string out = "{";
      for (const FieldInfo& f : type.structInfo()->fields)
        out += (out.size() > 1 ? ", " : "") + Quoted(f.name) + ": " + Format(*f.type, f.address(const_cast<void*>(v)));
      return out + "}";
    }
  }
  // Reached only by a value outside the ValueKind list, since each kind returns above.
  return "?";
}

} // namespace platform
