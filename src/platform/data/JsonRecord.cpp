/*
 * Walks a type description and a parsed JSON document side by side, writing matching values
 * through untyped addresses. Read parses the text, requires an object and a struct type, then
 * starts ReadStruct; from there ReadStruct and ReadValue call each other down through nested
 * records and lists. Outside text fields, a value of the wrong kind is passed over and the target
 * keeps what it held.
 */
#include "platform/data/JsonRecord.h"

#include <nlohmann/json.hpp>

#include "platform/data/JsonText.h"
#include "platform/reflect/TypeInfo.h"

namespace platform {
namespace {
using json = nlohmann::json;

void ReadValue(const json& value, const ValueType& type, void* out);

void ReadStruct(const json& object, const StructInfo& info, void* out, std::set<std::string>* present) {
  for (const FieldInfo& f : info.fields) {
    auto it = object.find(f.name);
    if (it == object.end() || it->is_null()) continue;
    // A struct field given as anything but an object counts as absent, so its name stays out of
    // `present`.
    if (f.type->kind == ValueKind::Struct && !it->is_object()) continue;
    if (present) present->insert(f.name);
    ReadValue(*it, *f.type, f.address(out));
  }
}

void ReadValue(const json& value, const ValueType& type, void* out) {
  switch (type.kind) {
    case ValueKind::String:
      *static_cast<std::string*>(out) = value.is_string() ? value.get<std::string>() : value.dump();
      break;
    case ValueKind::Int:
      if (value.is_number_integer()) *static_cast<int*>(out) = value.get<int>();
      break;
    case ValueKind::Float:
      if (value.is_number()) *static_cast<float*>(out) = value.get<float>();
      break;
    case ValueKind::Bool:
      if (value.is_boolean()) *static_cast<bool*>(out) = value.get<bool>();
      break;
    case ValueKind::Struct:
      // Null keeps nested names out of the result: only the call from Read collects them.
      if (value.is_object()) ReadStruct(value, *type.structInfo(), out, nullptr);
      break;
    case ValueKind::List:
      if (!value.is_array()) break;
      // Sized before the loop because each element is written in place; [] resizes to 0.
      type.resize(out, value.size());
      for (size_t i = 0; i < value.size(); ++i) ReadValue(value[i], *type.element, type.at(out, i));
      break;
    default: break;
  }
}
} // namespace

Result<std::set<std::string>> JsonRecord::Read(std::string_view text, const ValueType& type, void* out) {
  auto parsed = JsonText::Parse("record", text);
  if (!parsed.ok()) return Result<std::set<std::string>>::Fail(parsed.error);
  const json& doc = parsed.value;
  if (!doc.is_object() || type.kind != ValueKind::Struct)
    return Result<std::set<std::string>>::Fail("not a JSON object");
  std::set<std::string> present;
  ReadStruct(doc, *type.structInfo(), out, &present);
  return {present, {}};
}

} // namespace platform
