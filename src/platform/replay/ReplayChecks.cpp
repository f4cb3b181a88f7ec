/*
 * Tells whether the running game is in the state a script step expects: empty text when it is,
 * else the reason. A step's name is looked up first in a fixed table of kinds, each with a
 * function and the arguments it needs, then among the kinds the game has added. For the fixed
 * kinds Run refuses a step that lacks a needed argument, so their functions do not check for it
 * again. Objects and settings are looked up afresh on each call, and no result is kept.
 */
#include "platform/replay/ReplayChecks.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "platform/log/Log.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/ValueText.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/Settings.h"

namespace platform {
namespace {
using json = nlohmann::json;
using Builtin = std::string (*)(Runtime&, const ReplayStep&);

// Made on first use, so kinds can be added while other static objects are still being set up.
std::map<std::string, ReplayChecks::Check, std::less<>>& Custom() {
  static std::map<std::string, ReplayChecks::Check, std::less<>> checks;
  return checks;
}

std::string Arg(const ReplayStep& s, std::string_view name) {
  auto it = s.args.find(name);
  return it == s.args.end() ? std::string() : it->second;
}

/// The object at a path from a root, active or not.
GameObject* FindAny(Scene& scene, std::string_view path) {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  // Several roots may share a name, so a root without the child does not end the search. For
  // "A/B/C" the root is "A" and "B/C" is left to FindChild.
  for (int i = 0; i < scene.rootCount(); ++i) {
    GameObject* root = scene.GetRoot(i);
    if (root->name() != head || root->destroyed()) continue;
    if (slash == std::string_view::npos) return root;
    if (GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::string Activity(Runtime& rt, const ReplayStep& s) {
  std::string path = Arg(s, "path");
  GameObject* o = FindAny(rt.scene(), path);
  if (!o) return "no object at \"" + path + "\"";
  // One function serves both kinds, the step's name choosing the wanted state; a missing object
  // fails either, so "inactive" does not mean absent.
  bool wantActive = s.name == "active";
  if (o->activeInHierarchy() == wantActive) return {};
  return "\"" + path + "\" is " + (wantActive ? "inactive" : "active");
}

std::string LogLine(Runtime&, const ReplayStep& s) {
  std::string line = Arg(s, "line");
  return Log::WasWritten(line) ? std::string() : "\"" + line + "\" was not written";
}

std::string Setting(Runtime& rt, const ReplayStep& s) {
  std::string key = Arg(s, "key");
  // With exceptions off, bad JSON gives a discarded value, which is not an integer and gets the
  // same message.
  json want = json::parse(s.expected, nullptr, false);
  if (!want.is_number_integer()) return "\"value\" must be an integer";
  int have = rt.settings().GetInt(key);
  if (have == want.get<int>()) return {};
  return "\"" + key + "\" is " + std::to_string(have) + ", expected " + want.dump();
}

// Arrays are compared item by item at the same tolerance, a difference equal to it still passing;
// everything else, objects included, must be equal.
bool Same(const json& have, const json& want, double tolerance) {
  if (have.is_number() && want.is_number()) return std::fabs(have.get<double>() - want.get<double>()) <= tolerance;
  if (have.is_array() && want.is_array()) {
    if (have.size() != want.size()) return false;
    for (size_t i = 0; i < have.size(); ++i)
      if (!Same(have[i], want[i], tolerance)) return false;
    return true;
  }
  return have == want;
}

/// The step's "tolerance", or `fallback` when it gives none.
double Tolerance(const ReplayStep& s, double fallback) {
  std::string t = Arg(s, "tolerance");
  return t.empty() ? fallback : std::atof(t.c_str());
}

std::string Field(Runtime& rt, const ReplayStep& s) {
  std::string path = Arg(s, "path"), typeName = Arg(s, "type"), fieldName = Arg(s, "field");
  std::string what = path + " " + typeName + "." + fieldName;
  GameObject* o = FindAny(rt.scene(), path);
  if (!o) return "no object at \"" + path + "\"";
  const TypeInfo* type = rt.types().Find(typeName);
  if (!type) return "unknown type \"" + typeName + "\"";
  Component* c = o->GetComponent(*type);
  if (!c) return "\"" + path + "\" has no " + typeName;
  std::string text;
  bool found = false;
  for (const FieldInfo* f : type->AllFields())
    if (f->name == fieldName) {
      text = ValueText::Format(*f->type, f->address(c));
      found = true;
    }
  // A state is read only when no field has the name, so a field hides a state called the same.
  for (const StateInfo* st : type->AllStates())
    if (!found && st->name == fieldName) {
      text = st->read(*c);
      found = true;
    }
  if (!found) return typeName + " has no field or state \"" + fieldName + "\"";
  json have = json::parse(text, nullptr, false);
  json want = json::parse(s.expected, nullptr, false);
  // Text that is JSON is compared by value, so 0.30005 matches 0.3 at the default 1e-4; other text
  // must match letter for letter.
  bool same = have.is_discarded() ? text == s.expected : Same(have, want, Tolerance(s, 1e-4));
  return same ? std::string() : what + " is " + text + ", expected " + s.expected;
}

std::string At(const std::string& path, Vec3 p) {
  char text[64];
  std::snprintf(text, sizeof text, "[%.2f, %.2f]", p.x, p.y);
  return "\"" + path + "\" is at " + text;
}

/// Where an active object is (a bare name finds it wherever it is parented), measured from the
/// object at "from" when given: near "value", and/or "above" / "below" / "leftOf" / "rightOf" a number.
std::string Position(Runtime& rt, const ReplayStep& s) {
  std::string path = Arg(s, "path");
  GameObject* o = rt.scene().Find(path);
  if (!o) return "no active object at \"" + path + "\"";
  Vec3 p = o->position();
  if (std::string from = Arg(s, "from"); !from.empty()) {
    GameObject* ref = rt.scene().Find(from);
    if (!ref) return "no active object at \"" + from + "\"";
    // From here on p is an offset: an object at (3, 5) seen from one at (1, 1) is checked, and
    // reported, as [2, 4].
    p = p - ref->position();
  }
  bool checked = false;
  if (!s.expected.empty()) {
    json want = json::parse(s.expected, nullptr, false);
    if (!want.is_array() || want.size() != 2 || !want[0].is_number() || !want[1].is_number())
      return "\"value\" must be [x, y]";
    // The tolerance applies to x and y apart, not to the distance, and z is not compared.
    if (!Same(json::array({p.x, p.y}), want, Tolerance(s, 0.1))) return At(path, p) + ", expected " + want.dump();
    checked = true;
  }
  struct Bound {
    const char* name;
    float value;
    bool greater;
  };
  for (const Bound& b :
       {Bound{"above", p.y, true}, Bound{"below", p.y, false}, Bound{"rightOf", p.x, true},
        Bound{"leftOf", p.x, false}}) {
    std::string limit = Arg(s, b.name);
    if (limit.empty()) continue;
    checked = true;
    float l = std::strtof(limit.c_str(), nullptr);
    // Being exactly at the limit fails: "above" 2 needs more than 2. Every bound given must hold,
    // and the first that does not is reported.
    if (b.greater ? b.value <= l : b.value >= l) return At(path, p) + ", not " + b.name + " " + limit;
  }
  // A step that names no condition fails here; otherwise it would pass without having tested
  // anything.
  return checked ? std::string() : "needs \"value\" or one of \"above\", \"below\", \"leftOf\", \"rightOf\"";
}

/// Built-in kinds with the arguments each needs.
struct BuiltinKind {
  std::string_view name;
  Builtin run;
  std::vector<std::string_view> needs;
  std::vector<std::string_view> optional = {};
};

const std::vector<BuiltinKind>& Builtins() {
  // The views point at string literals, so the copies that Needs and Arguments hand out stay
  // valid.
  static const std::vector<BuiltinKind> kinds = {
      {"active", Activity, {"path"}},
      {"inactive", Activity, {"path"}},
      {"log", LogLine, {"line"}},
      {"setting", Setting, {"key", "value"}},
      {"field", Field, {"path", "type", "field", "value"}, {"tolerance"}},
      {"position", Position, {"path"}, {"value", "tolerance", "above", "below", "leftOf", "rightOf", "from"}},
  };
  return kinds;
}

const BuiltinKind* FindBuiltin(std::string_view name) {
  for (const BuiltinKind& k : Builtins())
    if (k.name == name) return &k;
  return nullptr;
}

} // namespace

// Adding a kind again replaces its earlier check. Built-in names take precedence in Run, so a new
// kind needs a name of its own.
void ReplayChecks::Add(std::string kind, Check check) { Custom()[std::move(kind)] = std::move(check); }

bool ReplayChecks::Has(std::string_view kind) { return FindBuiltin(kind) || Custom().contains(kind); }

std::vector<std::string_view> ReplayChecks::Needs(std::string_view kind) {
  const BuiltinKind* k = FindBuiltin(kind);
  return k ? k->needs : std::vector<std::string_view>{};
}

std::optional<std::vector<std::string_view>> ReplayChecks::Arguments(std::string_view kind) {
  const BuiltinKind* k = FindBuiltin(kind);
  if (!k) return std::nullopt;
  std::vector<std::string_view> all = k->needs;
  all.insert(all.end(), k->optional.begin(), k->optional.end());
  return all;
}

std::string ReplayChecks::Run(Runtime& runtime, const ReplayStep& step) {
  if (const BuiltinKind* k = FindBuiltin(step.name)) {
    // Only presence is tested, so an empty argument passes; the first one absent is reported, as
    // in "setting" without "value".
    for (std::string_view need : k->needs)
      if (!step.args.contains(need)) return "needs \"" + std::string(need) + "\"";
    return k->run(runtime, step);
  }
  auto it = Custom().find(step.name);
  if (it == Custom().end()) return "unknown check kind";
  return it->second(step.args);
}

} // namespace platform
