/*
 * Answers questions about a component type by walking its chain of base descriptions. Lookups
 * start at the type itself and move towards the base, so a derived entry hides a base entry of the
 * same name. The listings recurse into the base first and return pointers into the descriptions,
 * which must therefore outlive the results.
 */
#include "platform/reflect/TypeInfo.h"

namespace platform {

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const FieldInfo& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const OpInfo* TypeInfo::FindOp(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const OpInfo& op : t->ops)
      if (op.name == n) return &op;
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  // Compares addresses, not names, so each type needs a single description object.
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const FieldInfo*> out;
  if (base) out = base->AllFields();
  for (const FieldInfo& f : fields) out.push_back(&f);
  return out;
}

std::vector<const StateInfo*> TypeInfo::AllStates() const {
  std::vector<const StateInfo*> out;
  if (base) out = base->AllStates();
  for (const StateInfo& st : states) out.push_back(&st);
  return out;
}

std::vector<const OpInfo*> TypeInfo::AllOps() const {
  std::vector<const OpInfo*> out;
  if (base) out = base->AllOps();
  for (const OpInfo& op : ops) out.push_back(&op);
  return out;
}

void TypeInfo::CheckConfig(const Component& c, ConfigCheck& out) const {
  // Bases report first, and ConfigCheck keeps the first problem, so a base's problem wins.
  if (base) base->CheckConfig(c, out);
  if (check) check(c, out);
}

} // namespace platform
