/*
 * Checks the registered types by writing each creatable one as JSON with changed field values,
 * loading that as a template and copying the result. Entry writes a component and Sample a single
 * value; they call each other for component references and collect the further objects these need
 * in one string of siblings. A newly registered field is covered without a test of its own, while
 * a new value kind needs a case in Sample. The game's types must be registered before a test walks
 * the registry, which SetUp does.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/GameTypes.h"
#include "platform/RuntimeFixture.h"
#include "platform/data/Resources.h"
#include "platform/reflect/ObjectCopier.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/reflect/ValueText.h"

namespace {

namespace fs = std::filesystem;
using platform::ValueKind;
using platform::ValueType;

/// Every registered type through the one description: data sets each configured field to a
/// value other than its default, and loading and copying both keep it.
class RegisteredTypes : public RuntimeFixture {
protected:
  // A data folder of its own lets the tests write their Probe files next to the two config files
  // and leaves the game's data untouched.
  void Configure(platform::RuntimeOptions& o) override {
    fs::create_directories(dir_ / "data/Config");
    for (const char* config : {"Config/Layers.json", "Config/SortingLayers.json"})
      fs::copy_file(fs::path(TRICKFALL_DATA_DIR) / config, dir_ / "data" / config);
    o.dataDir = (dir_ / "data").string();
  }
  void SetUp() override {
    RuntimeFixture::SetUp();
    // Capture starts before the registration, so that what Register logs can be checked by the
    // first test.
    platform::Log::StartCapture();
    GameTypes::Register(rt->types());
  }
  void TearDown() override {
    platform::Log::StopCapture();
    RuntimeFixture::TearDown();
  }

  /// A concrete registered type that is `base` or derives from it.
  const platform::TypeInfo* Concrete(const platform::TypeInfo& base) const {
    // Types without a create function cannot be put on an object and are passed over. The first
    // match in registry order wins.
    for (const auto& [name, type] : rt->types().all())
      if (type->create && type->IsA(base)) return type;
    return nullptr;
  }
  /// A registered type with an operation that takes no argument, for event lists to call.
  std::pair<const platform::TypeInfo*, std::string> Callable() const {
    // Only operations without an argument qualify, because the event entries written by Sample
    // hold a target and a call but no value to pass.
    for (const auto& [name, type] : rt->types().all())
      for (const platform::OpInfo* op : type->AllOps())
        if (type->create && op->arg == platform::ArgKind::None) return {type, op->name};
    return {nullptr, ""};
  }

  /// A component entry of `type` with every field changed (only a little deep: referenced
  /// components get their own entries, with their fields left as they are further down).
  std::string Entry(const platform::TypeInfo& type, std::string& extras, int depth = 0) {
    // The fresh component supplies the defaults that the samples have to differ from.
    platform::GameObject probe;
    platform::Component* fresh = probe.AddComponent(type);
    std::string out = "{\"type\": \"" + type.name + "\"";
    // Types may refer to each other in a circle, and this limit ends the recursion. Depth 0 is the
    // type under test, 1 a component it refers to; from 2 on only the type name is written.
    if (depth < 2)
      for (const platform::FieldInfo* f : type.AllFields())
        out += ", \"" + f->name + "\": " + Sample(*f->type, f->address(fresh), extras, depth);
    return out + "}";
  }

  /// `t` as data writes a value different from `current`; the objects it needs join `extras`.
  std::string Sample(const ValueType& t, const void* current, std::string& extras, int depth) {
    switch (t.kind) {
      case ValueKind::Bool: return *static_cast<const bool*>(current) ? "false" : "true";
      case ValueKind::Int:
        // A default of 0 becomes 7, and another value becomes one less, so 3 is written as 2.
        return *static_cast<const int*>(current) == 0 ? "7" : std::to_string(*static_cast<const int*>(current) - 1);
      case ValueKind::Float: return platform::ValueText::Format(t, current) == "2.5" ? "3.5" : "2.5";
      case ValueKind::String: return "\"sample\"";
      case ValueKind::Vec2: return "[1.5, 2]";
      case ValueKind::Vec3: return "[1.5, 2, 3]";
      case ValueKind::Color: return "\"#336699CC\"";
      case ValueKind::Enum:
        for (const platform::EnumEntry& e : t.enumEntries)
          if (e.value != t.getInt(current)) return "\"" + std::string(e.name) + "\"";
        return "\"" + std::string(t.enumEntries.front().name) + "\"";
      case ValueKind::Layer:
        return static_cast<const platform::Layer*>(current)->value == 0 ? "\"Ground\"" : "\"Default\"";
      case ValueKind::LayerMask: return "[\"Ground\", \"Box\"]";
      case ValueKind::Resource: return "\"Sound/Sample\"";
      // Other is the child that the test puts into each Probe, so the name can be found in the
      // loaded tree.
      case ValueKind::ObjectRef: return "\"Other\"";
      case ValueKind::ComponentRef: {
        const platform::TypeInfo* type = Concrete(*t.componentType());
        EXPECT_NE(type, nullptr) << "no registered type for a reference to " << t.componentType()->name;
        if (!type) return "null";
        // The inner entry is built first, since it may add objects of its own to extras. This
        // object then follows them as a complete sibling instead of landing in the middle of one.
        std::string entry = Entry(*type, extras, depth + 1);
        extras += ", {\"name\": \"Ref" + type->name + "\", \"components\": [" + entry + "]}";
        return "\"Ref" + type->name + ":" + type->name + "\"";
      }
      case ValueKind::VoidEvent:
      case ValueKind::BoolEvent: {
        auto [type, op] = Callable();
        // The listener object has to be in the same tree with this component on it, or the target
        // below would name nothing.
        extras += ", {\"name\": \"Listener\", \"components\": [{\"type\": \"" + type->name + "\"}]}";
        return "[{\"target\": \"Listener:" + type->name + "\", \"call\": \"" + op + "\"}]";
      }
      case ValueKind::List: {
        // One element: a fresh default of the element type, changed.
        void* scratch = const_cast<void*>(current);
        // Growing the list by one gives a default element to differ from. It is cut back to n
        // afterwards, so the component has its old contents again.
        size_t n = t.size(current);
        t.resize(scratch, n + 1);
        std::string element = Sample(*t.element, t.at(scratch, n), extras, depth);
        t.resize(scratch, n);
        return "[" + element + "]";
      }
      case ValueKind::Struct: {
        std::string out = "{";
        // The opening brace is one character, so a comma is written only from the second field on.
        for (const platform::FieldInfo& f : t.structInfo()->fields)
          out += (out.size() > 1 ? ", " : "") + ("\"" + f.name + "\": ") +
                 Sample(*f.type, f.address(const_cast<void*>(current)), extras, depth);
        return out + "}";
      }
    }
    return "null";
  }
};

// Comparing values as text lets one check serve all value kinds. The const_cast is there because
// address takes a mutable pointer; the value is only read.
std::string Formatted(const platform::Component& c, const platform::FieldInfo& f) {
  return platform::ValueText::Format(*f.type, f.address(const_cast<platform::Component*>(&c)));
}

TEST_F(RegisteredTypes, EachIsRegisteredOnceUnderItsName) {
  for (const auto& [name, type] : rt->types().all()) EXPECT_EQ(name, type->name);
  for (const std::string& line : platform::Log::Captured()) ADD_FAILURE() << line;

  platform::TypeInfo impostor;
  impostor.name = "SpriteRenderer";
  EXPECT_FALSE(rt->types().Add(impostor));
  EXPECT_NE(rt->types().Find("SpriteRenderer"), &impostor);
  EXPECT_TRUE(platform::Log::WasWritten("type \"SpriteRenderer\" is registered twice: the second one is refused"));
  EXPECT_TRUE(rt->types().Add(*rt->types().Find("SpriteRenderer"))) << "the same type again is no clash";
}

TEST_F(RegisteredTypes, EachIsCreatedCopiedAndReadsEveryFieldFromData) {
  int checked = 0;
  for (const auto& [name, type] : rt->types().all()) {
    if (!type->create) continue;
    SCOPED_TRACE(name);
    platform::GameObject probe;
    // This component is never written to and keeps the defaults for the comparison below.
    platform::Component* fresh = probe.AddComponent(*type);
    std::string extras;
    std::string entry = Entry(*type, extras);
    std::string text =
        "{\"name\": \"Probe\", \"components\": [" + entry + "], \"children\": [{\"name\": \"Other\"}" + extras + "]}";
    std::ofstream(dir_ / "data" / ("Probe" + name + ".json")) << text;
    auto loaded = rt->resources().LoadTemplate("Probe" + name);
    if (!loaded.ok()) {
      ADD_FAILURE() << loaded.error << "\n" << text;
      continue;
    }
    // The root holds just the entry under test. Components made for references sit on child
    // objects, so they cannot be mistaken for it.
    const platform::Component& read = *loaded.value->GetComponent(*type);
    std::unique_ptr<platform::GameObject> copy = platform::ObjectCopier::Copy(*loaded.value);
    const platform::Component& copied = *copy->GetComponent(*type);
    for (const platform::FieldInfo* f : type->AllFields()) {
      // Both checks are needed: a field that neither loading nor copying handles would keep its
      // default in both objects and pass the second check alone.
      EXPECT_NE(Formatted(read, *f), Formatted(*fresh, *f)) << f->name << " is not read from data";
      EXPECT_EQ(Formatted(copied, *f), Formatted(read, *f)) << f->name << " is not copied";
    }
    ++checked;
  }
  // Without this floor the test would also pass on an empty registry, where the loop has nothing
  // to check.
  EXPECT_GT(checked, 100);
}

} // namespace
