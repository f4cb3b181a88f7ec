/*
 * Prints a registered component type as text: its name and base, then fields, readable states and
 * operations. The registry supplies the type description, and a temporary instance supplies the
 * values, so what is shown are the defaults of a freshly created object. The listing goes to
 * stdout and the unknown-type message to stderr, which keeps the two apart when output is
 * redirected.
 */
#include "app/TypeListing.h"

#include <cstdio>

#include "platform/object/Component.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/reflect/ValueText.h"

namespace {
// None gives an empty text, so an operation without an argument prints as "name()" and one taking
// an Int as "name(int)".
const char* ArgName(platform::ArgKind k) {
  switch (k) {
    case platform::ArgKind::None: return "";
    case platform::ArgKind::Bool: return "bool";
    case platform::ArgKind::Int: return "int";
    case platform::ArgKind::Float: return "float";
    case platform::ArgKind::String: return "string";
    case platform::ArgKind::Object: return "object";
  }
  // Reached only by a value outside the listed kinds.
  return "";
}
} // namespace

bool TypeListing::Print(const platform::TypeRegistry& types, const std::string& name) {
  const platform::TypeInfo* type = types.Find(name);
  if (!type) {
    std::fprintf(stderr, "trickfall: unknown component type \"%s\"\n", name.c_str());
    return false;
  }
  std::printf(
      "%s%s%s%s\n", type->name.c_str(), type->base ? " : " : "", type->base ? type->base->name.c_str() : "",
      type->create ? "" : " (abstract)");
  // An abstract type has no create function and so no sample; its fields and states are then
  // listed without values. The sample has to outlive both loops, since they read from it.
  auto sample = type->create ? type->create() : nullptr;
  std::printf("fields:\n");
  for (const platform::FieldInfo* f : type->AllFields()) {
    // Fields are read by address inside the sample. A value that formats to nothing also drops the
    // " = ".
    std::string value = sample ? platform::ValueText::Format(*f->type, f->address(sample.get())) : "";
    std::printf("  %s: %s%s%s\n", f->name.c_str(), f->type->name, value.empty() ? "" : " = ", value.c_str());
  }
  std::printf("state (read by replay checks):\n");
  for (const platform::StateInfo* st : type->AllStates())
    std::printf("  %s%s%s\n", st->name.c_str(), sample ? " = " : "", sample ? st->read(*sample).c_str() : "");
  std::printf("operations:\n");
  for (const platform::OpInfo* op : type->AllOps()) std::printf("  %s(%s)\n", op->name.c_str(), ArgName(op->arg));
  return true;
}
