/*
 * Turns JSON text into a GameObject tree, or fills a plain record. Builder walks the document and
 * writes values straight into objects and fields, guided by their type descriptions. References
 * and event calls may name objects that are not built yet, so they are queued as fixups and bound
 * once the whole tree stands; after that each component's configuration is checked. The first
 * problem ends the work and comes back as a message with the file name and the place in the
 * document or tree.
 */
#include "platform/data/DataLoader.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/JsonText.h"
#include "platform/data/ResourcePathCheck.h"
#include "platform/data/Resources.h"
#include "platform/event/BoolEvent.h"
#include "platform/event/VoidEvent.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Layers.h"
#include "platform/reflect/ConfigCheck.h"
#include "platform/reflect/ObjectCopier.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/TypeRegistry.h"

namespace platform {
namespace {

using json = nlohmann::json;

const char* JsonKind(const json& j) {
  switch (j.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a bool";
    case json::value_t::string: return "a string";
    case json::value_t::array: return "a list";
    case json::value_t::object: return "an object";
    case json::value_t::number_float: return "a number";
    // What is left here is signed and unsigned integers.
    default: return "an integer";
  }
}

std::string AllowedNames(std::span<const EnumEntry> entries) {
  std::string out;
  for (const EnumEntry& e : entries) out += (out.empty() ? "" : ", ") + std::string(e.name);
  return out;
}

/// Operations may share a name, with and without an argument: whether the data gives one picks.
const OpInfo* PickOp(const TypeInfo& type, std::string_view name, bool hasArg) {
  // Goes from the type up through its bases. An operation that agrees with the data on having an
  // argument wins at once; otherwise the first one of that name is returned, so that ReadArg can
  // report the mismatch.
  const OpInfo* first = nullptr;
  for (const TypeInfo* t = &type; t; t = t->base)
    for (const OpInfo& op : t->ops) {
      if (op.name != name) continue;
      if ((op.arg != ArgKind::None) == hasArg) return &op;
      if (!first) first = &op;
    }
  return first;
}

/// Builds one file's tree; the first error wins and the whole tree is dropped.
class Builder {
public:
  Builder(Resources& resources, const TypeRegistry& types, const Layers& layers, std::string file)
      : resources_(resources), types_(types), layers_(layers), file_(std::move(file)) {}

  Result<std::unique_ptr<GameObject>> Build(const json& doc) {
    if (!doc.is_object()) return Fail("", "expected an object tree, got " + std::string(JsonKind(doc)));
    auto root = BuildNode(doc, "");
    if (!root) return Finish();
    // Fixups look up objects from root_, so it must be set before the first one runs.
    root_ = root.get();
    for (auto& fixup : fixups_)
      if (!fixup()) break;
    // Configurations are checked only when every reference is bound, since a check may look at
    // what a reference points to.
    if (!error_.empty() || !CheckConfigs(*root)) return Finish();
    return {std::move(root), {}};
  }

  /// Reads a plain record (no references: a record has no tree to point into).
  std::string BuildRecord(const json& doc, const ValueType& type, void* out) {
    // Values go into `out` as they are read, so after an error it may be partly filled.
    ReadValue(type, out, doc, "");
    // Queued fixups are refused here and not run, because root_ is null for a record.
    if (error_.empty() && !fixups_.empty()) Report("", "a record cannot hold references");
    return error_;
  }

private:
  Result<std::unique_ptr<GameObject>> Finish() { return Result<std::unique_ptr<GameObject>>::Fail(error_); }
  Result<std::unique_ptr<GameObject>> Fail(const std::string& ptr, const std::string& msg) {
    Report(ptr, msg);
    return Finish();
  }
  bool Report(const std::string& ptr, const std::string& msg) {
    // Only the first message is kept. The result is false in every case, so a reader can report
    // and give up in one return statement.
    if (error_.empty()) error_ = file_ + ": " + (ptr.empty() ? "/" : ptr) + ": " + msg;
    return false;
  }

  std::unique_ptr<GameObject> BuildNode(const json& j, const std::string& ptr) {
    if (!j.is_object()) {
      Report(ptr, "expected an object, got " + std::string(JsonKind(j)));
      return nullptr;
    }
    std::unique_ptr<GameObject> obj;
    if (auto t = j.find("template"); t != j.end()) {
      if (!t->is_string()) {
        Report(ptr + "/template", "expected a resource path");
        return nullptr;
      }
      auto tmpl = resources_.LoadTemplate(t->get<std::string>());
      if (!tmpl.ok()) {
        Report(ptr + "/template", tmpl.error);
        return nullptr;
      }
      // The node's keys are applied to a copy, which leaves the loaded template unchanged for its
      // other users.
      obj = ObjectCopier::Copy(*tmpl.value);
    } else {
      obj = std::make_unique<GameObject>("GameObject");
    }
    if (!ApplyNode(*obj, j, ptr, j.contains("template"))) return nullptr;
    return obj;
  }

  // Applies a node's keys to an object that already exists. `instance` means the object came from
  // a template, so its components are changed in place where the types match.
  bool ApplyNode(GameObject& obj, const json& j, const std::string& ptr, bool instance) {
    // The JSON library iterates keys in sorted order, not in file order. Children are therefore
    // added before overrides are applied, whichever comes first in the text.
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& key = it.key();
      const json& v = it.value();
      std::string at = ptr + "/" + key;
      // BuildNode has already used this key to create the object.
      if (key == "template") continue;
      if (key == "name") {
        if (!v.is_string()) return Report(at, "expected a string");
        obj.SetName(v.get<std::string>());
      } else if (key == "active") {
        if (!v.is_boolean()) return Report(at, "expected a bool");
        obj.SetActive(v.get<bool>());
      } else if (key == "layer") {
        Layer layer;
        if (!ReadValue(ValueTypeOf<Layer>::Get(), &layer, v, at)) return false;
        obj.SetLayer(layer.value);
      } else if (key == "position") {
        Vec3 p;
        if (!ReadVec3(v, at, p, 0)) return false;
        obj.SetLocalPosition(p);
      } else if (key == "rotation") {
        Vec3 r;
        if (v.is_number() && !InRange(v, at)) return false;
        // A single number turns the object around z: 90 becomes (0, 0, 90).
        if (v.is_number()) r = {0, 0, v.get<float>()};
        else if (!ReadVec3(v, at, r, 0)) return false;
        obj.SetLocalEulerAngles(r);
      } else if (key == "scale") {
        Vec3 s;
        if (v.is_number() && !InRange(v, at)) return false;
        // A single number scales x and y alike and leaves z at 1: 2 becomes (2, 2, 1). A list of
        // two also gets 1 for z, where position and rotation get 0.
        if (v.is_number()) s = {v.get<float>(), v.get<float>(), 1};
        else if (!ReadVec3(v, at, s, 1)) return false;
        obj.SetLocalScale(s);
      } else if (key == "components") {
        if (!v.is_array()) return Report(at, "expected a list of components");
        for (size_t i = 0; i < v.size(); ++i)
          if (!ApplyComponent(obj, v[i], at + "/" + std::to_string(i), instance)) return false;
      } else if (key == "children") {
        if (!v.is_array()) return Report(at, "expected a list of objects");
        for (size_t i = 0; i < v.size(); ++i) {
          // The child is complete before it is adopted; one that fails is dropped along with its
          // own children.
          auto child = BuildNode(v[i], at + "/" + std::to_string(i));
          if (!child) return false;
          obj.AdoptChild(std::move(child));
        }
      } else if (key == "overrides") {
        if (!ApplyOverrides(obj, v, at)) return false;
      } else {
        return Report(at, "unknown key \"" + key + "\"");
      }
    }
    return true;
  }

  bool ApplyOverrides(GameObject& obj, const json& v, const std::string& at) {
    if (!v.is_object()) return Report(at, "expected an object of child paths");
    for (auto it = v.begin(); it != v.end(); ++it) {
      GameObject* child = obj.FindChild(it.key());
      std::string childAt = at + "/" + it.key();
      if (!child) return Report(childAt, "no child \"" + it.key() + "\" in the template");
      if (!it.value().is_object()) return Report(childAt, "expected an object");
      // ApplyNode skips this key, so without the test the entry would be ignored silently.
      if (it.value().contains("template"))
        return Report(childAt + "/template", "an override cannot replace a template");
      // Components named in an override change those the child already has, hence the true.
      if (!ApplyNode(*child, it.value(), childAt, true)) return false;
    }
    return true;
  }

  bool ApplyComponent(GameObject& obj, const json& j, const std::string& ptr, bool instance) {
    if (!j.is_object()) return Report(ptr, "expected a component object");
    // The type is read ahead of the loop, because it decides which component the other keys apply
    // to and which fields exist.
    auto typeIt = j.find("type");
    if (typeIt == j.end() || !typeIt->is_string()) return Report(ptr + "/type", "missing component type");
    std::string typeName = typeIt->get<std::string>();
    const TypeInfo* type = types_.Find(typeName);
    if (!type) return Report(ptr + "/type", "unknown component type \"" + typeName + "\"");
    if (!type->create) return Report(ptr + "/type", "\"" + typeName + "\" is abstract");
    // In an instance, an entry changes the first component of exactly this type and adds one only
    // if there is none. Elsewhere each entry adds a component, so a type can be listed twice.
    Component* c = instance ? FindExact(obj, *type) : nullptr;
    if (!c) c = obj.AddComponent(*type);
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& key = it.key();
      std::string at = ptr + "/" + key;
      if (key == "type") continue;
      if (key == "enabled") {
        if (!it.value().is_boolean()) return Report(at, "expected a bool");
        c->SetEnabledQuiet(it.value().get<bool>());
        continue;
      }
      const FieldInfo* field = type->FindField(key);
      if (!field) return Report(at, "\"" + typeName + "\" has no field \"" + key + "\"");
      if (!ReadValue(*field->type, field->address(c), it.value(), at)) return false;
    }
    return true;
  }

  /// Each type's own check of its values, once references point into the finished tree.
  bool CheckConfigs(const GameObject& obj) {
    // An object is checked before its children, and the first problem stops the walk.
    for (int i = 0; i < obj.componentCount(); ++i) {
      const Component& c = *obj.GetComponentAt(i);
      ConfigCheck check;
      c.Type().CheckConfig(c, check);
      if (check.problem().empty()) continue;
      std::string path = obj.PathFrom(root_);
      // The message names the object's path in the tree instead of a place in the JSON, with \".\"
      // for the root. It is assigned directly because Build gets here only while error_ is empty.
      error_ = file_ + ": " + (path.empty() ? "." : path) + ":" + c.Type().name + ": " + check.problem();
      return false;
    }
    for (int i = 0; i < obj.childCount(); ++i)
      if (!CheckConfigs(*obj.GetChild(i))) return false;
    return true;
  }

  static Component* FindExact(GameObject& obj, const TypeInfo& type) {
    for (int i = 0; i < obj.componentCount(); ++i)
      if (&obj.GetComponentAt(i)->Type() == &type) return obj.GetComponentAt(i);
    return nullptr;
  }

  /// A number a game value can be: larger ones are typing slips that turn into NaN or infinity.
  bool InRange(const json& n, const std::string& at) {
    // The test is made on the double, before narrowing to float could turn a large number into
    // infinity.
    double d = n.get<double>();
    if (std::isfinite(d) && std::fabs(d) <= DataLoader::kMaxMagnitude) return true;
    return Report(
        at, "the number " + n.dump() + " is out of range (at most " + json(DataLoader::kMaxMagnitude).dump() +
                " either way)");
  }

  bool ReadVec3(const json& v, const std::string& at, Vec3& out, float defaultZ) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return Report(at, "expected [x, y] or [x, y, z]");
    for (const auto& n : v)
      if (!n.is_number()) return Report(at, "expected numbers");
    // The range check converts each element to a number, so it has to wait until all of them are
    // known to be numbers. `out` is written only after both passes succeed.
    for (const auto& n : v)
      if (!InRange(n, at)) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : defaultZ};
    return true;
  }

  // Writes one value to `addr`, which must point to an object of the type that `t` describes.
  // Lists and structs call this again for their parts, extending `at` so that an error names the
  // exact element.
  bool ReadValue(const ValueType& t, void* addr, const json& v, const std::string& at) {
    auto expected = [&](const char* what) {
      return Report(at, std::string("expected ") + what + ", got " + JsonKind(v));
    };
    switch (t.kind) {
      case ValueKind::Bool:
        if (!v.is_boolean()) return expected("a bool");
        *static_cast<bool*>(addr) = v.get<bool>();
        return true;
      case ValueKind::Int:
        if (!v.is_number_integer()) return expected("an integer");
        // Unsigned values are compared as unsigned, because a very large one would turn negative
        // when read as a signed 64-bit number and could slip past the limit. 3000000000 is refused
        // here.
        if (v.is_number_unsigned()
                ? v.get<std::uint64_t>() > INT_MAX
                : v.get<std::int64_t>() < INT_MIN || v.get<std::int64_t>() > INT_MAX)
          return Report(at, "the integer " + v.dump() + " does not fit 32 bits");
        *static_cast<int*>(addr) = v.get<int>();
        return true;
      case ValueKind::Float:
        if (!v.is_number()) return expected("a number");
        if (!InRange(v, at)) return false;
        *static_cast<float*>(addr) = v.get<float>();
        return true;
      case ValueKind::String:
        if (!v.is_string()) return expected("a string");
        *static_cast<std::string*>(addr) = v.get<std::string>();
        return true;
      case ValueKind::Vec2: {
        Vec3 p;
        // ReadVec3 would also accept three numbers, so the size is tested first.
        if (!v.is_array() || v.size() != 2) return expected("[x, y]");
        if (!ReadVec3(v, at, p, 0)) return false;
        *static_cast<Vec2*>(addr) = p.xy();
        return true;
      }
      case ValueKind::Vec3: return ReadVec3(v, at, *static_cast<Vec3*>(addr), 0);
      case ValueKind::Color: return ReadColor(v, at, *static_cast<Color*>(addr));
      case ValueKind::Enum: {
        if (!v.is_string()) return expected("a name");
        for (const EnumEntry& e : t.enumEntries)
          if (e.name == v.get<std::string>()) {
            t.setInt(addr, e.value);
            return true;
          }
        return Report(
            at, "unknown name \"" + v.get<std::string>() + "\" (one of: " + AllowedNames(t.enumEntries) + ")");
      }
      case ValueKind::Layer: {
        if (!v.is_string()) return expected("a layer name");
        int layer = layers_.NameToLayer(v.get<std::string>());
        if (layer < 0) return Report(at, "unknown layer \"" + v.get<std::string>() + "\"");
        static_cast<Layer*>(addr)->value = layer;
        return true;
      }
      case ValueKind::LayerMask: return ReadMask(v, at, *static_cast<LayerMask*>(addr));
      case ValueKind::Resource: {
        if (!v.is_string()) return expected("a resource path");
        std::string path = v.get<std::string>();
        // An empty path means no resource and skips the check.
        if (!path.empty())
          if (std::string why = ResourcePathCheck::Problem(path); !why.empty())
            return Report(at, "resource \"" + path + "\": " + why);
        static_cast<ResourcePath*>(addr)->path = path;
        return true;
      }
      case ValueKind::ObjectRef:
      case ValueKind::ComponentRef:
        // Null clears the reference at once, which also lets an instance drop one set by its
        // template.
        if (v.is_null()) {
          t.setRef(addr, nullptr);
          return true;
        }
        if (!v.is_string()) return expected("a reference path");
        // The target may come later in the file, so only the text is kept for now. The fixup holds
        // the raw address of the field, which must stay where it is until Build runs the queue.
        fixups_.push_back([this, &t, addr, path = v.get<std::string>(), at] { return BindRef(t, addr, path, at); });
        return true;
      case ValueKind::VoidEvent: return ReadCalls(static_cast<VoidEvent*>(addr)->configured, v, at, false);
      case ValueKind::BoolEvent: return ReadCalls(static_cast<BoolEvent*>(addr)->configured, v, at, true);
      case ValueKind::List:
        if (!v.is_array()) return expected("a list");
        // The list gets its final size before its elements are read, because fixups queued for
        // them hold their addresses and a later resize could move them.
        t.resize(addr, v.size());
        for (size_t i = 0; i < v.size(); ++i)
          if (!ReadValue(*t.element, t.at(addr, i), v[i], at + "/" + std::to_string(i))) return false;
        return true;
      case ValueKind::Struct: {
        if (!v.is_object()) return expected("an object");
        const StructInfo& info = *t.structInfo();
        // Only the fields named in the data are written; the others keep the values they had.
        for (auto it = v.begin(); it != v.end(); ++it) {
          const FieldInfo* f = nullptr;
          for (const FieldInfo& candidate : info.fields)
            if (candidate.name == it.key()) f = &candidate;
          if (!f) return Report(at + "/" + it.key(), "\"" + info.name + "\" has no field \"" + it.key() + "\"");
          if (!ReadValue(*f->type, f->address(addr), it.value(), at + "/" + it.key())) return false;
        }
        return true;
      }
    }
    return Report(at, "unsupported value");
  }

  bool ReadColor(const json& v, const std::string& at, Color& out) {
    if (v.is_string()) {
      if (Color::FromHex(v.get<std::string>().c_str(), out)) return true;
      return Report(at, "expected \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    if (!v.is_array() || v.size() < 3 || v.size() > 4) return Report(at, "expected a colour");
    for (const auto& n : v)
      if (!n.is_number() || n.get<double>() < 0 || n.get<double>() > 1)
        return Report(at, "expected colour channels 0..1");
    // Three channels give an opaque colour, with alpha 1.
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
    return true;
  }

  bool ReadMask(const json& v, const std::string& at, LayerMask& out) {
    if (v.is_string() && v.get<std::string>() == "Everything") {
      out.bits = ~0u;
      return true;
    }
    if (!v.is_array()) return Report(at, "expected a list of layer names");
    // The mask starts from zero, so the list replaces an earlier mask and an empty list selects no
    // layer. Layers 0 and 3 give 1 + 8 = 9.
    out.bits = 0;
    for (size_t i = 0; i < v.size(); ++i) {
      // An element that is not a string counts as an unknown layer and shares its error message.
      int layer = v[i].is_string() ? layers_.NameToLayer(v[i].get<std::string>()) : -1;
      if (layer < 0) return Report(at + "/" + std::to_string(i), "unknown layer " + v[i].dump());
      out.bits |= 1u << layer;
    }
    return true;
  }

  bool ReadCalls(std::vector<ConfiguredCall>& calls, const json& v, const std::string& at, bool boolEvent) {
    if (!v.is_array()) return Report(at, "expected a list of calls");
    // Sized up front, since the fixups below refer to entries of this vector by index. The new
    // list takes the place of the calls configured before.
    calls.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      std::string callAt = at + "/" + std::to_string(i);
      const json& c = v[i];
      // Each key is tested before it is read, because operator[] on a const object requires the
      // key to exist.
      if (!c.is_object() || !c.contains("target") || !c["target"].is_string() || !c.contains("call") ||
          !c["call"].is_string())
        return Report(callAt, "expected {\"target\": path, \"call\": operation, \"arg\": value}");
      // Refusing other keys catches a misspelt \"arg\", which would otherwise go unnoticed.
      for (auto it = c.begin(); it != c.end(); ++it)
        if (it.key() != "target" && it.key() != "call" && it.key() != "arg")
          return Report(callAt + "/" + it.key(), "unknown key \"" + it.key() + "\"");
      // A missing argument becomes null, so leaving it out and writing null mean the same.
      json arg = c.contains("arg") ? c["arg"] : json();
      fixups_.push_back([this, &calls, i, c, arg, callAt, boolEvent] {
        return BindCall(calls[i], c["target"].get<std::string>(), c["call"].get<std::string>(), arg, callAt, boolEvent);
      });
    }
    return true;
  }

  GameObject* FindObject(const std::string& path, const std::string& at) {
    // An empty path and \".\" both mean the root, so \":Type\" refers to a component on the root
    // itself.
    GameObject* o = path.empty() || path == "." ? root_ : root_->FindChild(path);
    if (!o) Report(at, "no object \"" + path + "\" in this file");
    return o;
  }

  bool SplitTarget(const std::string& text, std::string& path, std::string& typeName) {
    // The last colon divides the text: \"Panel/Door:Mover\" gives the path \"Panel/Door\" and the
    // type \"Mover\". Without a colon the type name stays empty and the whole text is the path.
    size_t colon = text.rfind(':');
    path = colon == std::string::npos ? text : text.substr(0, colon);
    typeName = colon == std::string::npos ? "" : text.substr(colon + 1);
    return true;
  }

  bool BindRef(const ValueType& t, void* addr, const std::string& text, const std::string& at) {
    std::string path, typeName;
    SplitTarget(text, path, typeName);
    GameObject* o = FindObject(path, at);
    if (!o) return false;
    if (t.kind == ValueKind::ObjectRef) {
      if (!typeName.empty()) return Report(at, "expected an object reference, got a component reference");
      t.setRef(addr, o);
      return true;
    }
    // The field's own type is what is searched for, unless the text names one. A named type must
    // be the field's type or derived from it, and it then narrows the search.
    const TypeInfo* want = t.componentType();
    if (!typeName.empty()) {
      const TypeInfo* named = types_.Find(typeName);
      if (!named) return Report(at, "unknown component type \"" + typeName + "\"");
      if (!named->IsA(*want)) return Report(at, "\"" + typeName + "\" is not a " + want->name);
      want = named;
    }
    Component* c = o->GetComponent(*want);
    if (!c) return Report(at, "object \"" + path + "\" has no " + want->name);
    t.setRef(addr, c);
    return true;
  }

  bool BindCall(ConfiguredCall& call, const std::string& target, const std::string& opName, const json& arg,
                const std::string& at, bool boolEvent) {
    std::string path, typeName;
    SplitTarget(target, path, typeName);
    GameObject* o = FindObject(path, at + "/target");
    if (!o) return false;
    Component* c = nullptr;
    // Takes the first component, in the object's order, that has the operation. A type name in the
    // target must equal the component's own type name; the name of a base type does not match.
    for (int i = 0; i < o->componentCount() && !c; ++i) {
      Component* candidate = o->GetComponentAt(i);
      if (!typeName.empty() && candidate->Type().name != typeName) continue;
      if (candidate->Type().FindOp(opName)) c = candidate;
    }
    if (!c)
      return Report(
          at + "/call",
          "no operation \"" + opName + "\" on " + (typeName.empty() ? "object \"" + path + "\"" : typeName));
    call.target = Ref<Component>(c);
    // The operation is stored before ReadArg runs, because ReadArg reads the expected argument
    // kind from it.
    call.op = PickOp(c->Type(), opName, !arg.is_null());
    return ReadArg(call, arg, at + "/arg", boolEvent);
  }

  bool ReadArg(ConfiguredCall& call, const json& arg, const std::string& at, bool boolEvent) {
    ArgKind kind = call.op->arg;
    if (arg.is_null()) {
      // A bool operation may leave out its argument on a bool event, but not on a void event.
      if (kind == ArgKind::None || (boolEvent && kind == ArgKind::Bool)) return true;
      return Report(at, "\"" + call.op->name + "\" needs an argument");
    }
    switch (kind) {
      case ArgKind::None: return Report(at, "\"" + call.op->name + "\" takes no argument");
      case ArgKind::Bool:
        if (!arg.is_boolean()) return Report(at, "expected a bool");
        call.arg = arg.get<bool>();
        return true;
      case ArgKind::Int:
        // An operation that takes an enum accepts one of its names as well as a plain integer.
        if (arg.is_string() && !call.op->enumEntries.empty()) {
          for (const EnumEntry& e : call.op->enumEntries)
            if (e.name == arg.get<std::string>()) {
              call.arg = e.value;
              return true;
            }
          return Report(
              at,
              "unknown name \"" + arg.get<std::string>() + "\" (one of: " + AllowedNames(call.op->enumEntries) + ")");
        }
        if (!arg.is_number_integer()) return Report(at, "expected an integer");
        call.arg = arg.get<int>();
        return true;
      case ArgKind::Float:
        if (!arg.is_number()) return Report(at, "expected a number");
        call.arg = arg.get<float>();
        return true;
      case ArgKind::String:
        if (!arg.is_string()) return Report(at, "expected a string");
        call.arg = arg.get<std::string>();
        return true;
      case ArgKind::Object: {
        if (!arg.is_string()) return Report(at, "expected an object path");
        // This runs as part of a fixup, so the whole tree can be searched and the object may stand
        // anywhere in the file.
        GameObject* o = FindObject(arg.get<std::string>(), at);
        if (!o) return false;
        call.arg = Ref<GameObject>(o);
        return true;
      }
    }
    return false;
  }

  Resources& resources_;
  const TypeRegistry& types_;
  const Layers& layers_;
  std::string file_;
  // Empty as long as nothing has failed; Build and BuildRecord both use it as the test for
  // success.
  std::string error_;
  // Does not own the tree. It is null until all nodes are built, so FindObject may be called only
  // from a fixup.
  GameObject* root_ = nullptr;
  // Run in the order they were queued, up to the first that returns false.
  std::vector<std::function<bool()>> fixups_;
};

} // namespace

Result<std::unique_ptr<GameObject>> DataLoader::Load(std::string_view fileName, std::string_view text) {
  auto doc = JsonText::Parse(fileName, text);
  if (!doc.ok()) return Result<std::unique_ptr<GameObject>>::Fail(doc.error);
  // Each call gets a Builder of its own, since the error, root and fixups belong to a single file.
  return Builder(resources_, resources_.types_, resources_.layers_, std::string(fileName)).Build(doc.value);
}

// Returns an empty string on success and the error message otherwise.
std::string DataLoader::LoadRecord(std::string_view fileName, std::string_view text, const ValueType& type, void* out) {
  auto doc = JsonText::Parse(fileName, text);
  if (!doc.ok()) return doc.error;
  return Builder(resources_, resources_.types_, resources_.layers_, std::string(fileName))
      .BuildRecord(doc.value, type, out);
}

} // namespace platform
