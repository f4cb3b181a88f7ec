/*
 * Supplies components whose behaviour tests can observe from outside. Recorder carries many kinds
 * of field and appends its hooks and most of its operations to one shared journal, so a test can
 * compare the order of calls across objects. Spawner adds a Recorder while the game is running,
 * and RegisterTestTypes makes both known to a type registry.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/event/BoolEvent.h"
#include "platform/event/VoidEvent.h"
#include "platform/object/Component.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/TypeRegistry.h"

/// Every life-cycle call of every Recorder, in order: "name:Hook".
std::vector<std::string>& Journal();

// The values leave out 1, so code that mistakes a position in the list for a value is caught:
// Angry is entry 1 but has value 2.
enum class Mood { Calm = 0, Angry = 2 };
template <>
struct platform::EnumNames<Mood> {
  static constexpr platform::EnumEntry entries[] = {{"Calm", 0}, {"Angry", 2}};
};

struct Waypoint {
  platform::Vec3 at;                          ///< where
  platform::Ref<platform::GameObject> marker; ///< an object at the point
  static const platform::StructInfo& Describe();
};

/// A component with a field of every kind that writes its life cycle to the journal.
class Recorder : public platform::Component {
  TF_COMPONENT(Recorder)
public:
  int count = 3;
  float speed = 1.5f;
  bool flag = false;
  std::string label = "none";
  platform::Vec3 offset;
  platform::Color tint;
  Mood mood = Mood::Calm;
  platform::Layer layer;
  platform::LayerMask mask;
  platform::ResourcePath sound;
  platform::Ref<platform::GameObject> other;
  platform::Ref<Recorder> peer;
  platform::VoidEvent onPing;
  platform::BoolEvent onToggle;
  std::vector<int> numbers;
  std::vector<Waypoint> path;

  // The journal entry comes before the event is raised, so it precedes whatever the listeners
  // write.
  void Ping() {
    Journal().push_back(Name() + ":Ping");
    onPing.Invoke();
  }
  void SetCount(int n) {
    count = n;
    Journal().push_back(Name() + ":SetCount " + std::to_string(n));
  }
  void Say(std::string text) { Journal().push_back(Name() + ":Say " + text); }
  void Toggle(bool on) { Journal().push_back(Name() + std::string(":Toggle ") + (on ? "on" : "off")); }
  void Point(platform::GameObject* o) { Journal().push_back(Name() + ":Point " + (o ? o->name() : "null")); }
  // Unlike SetCount, this and SetMood leave no journal entry; the field itself shows the result.
  void SetSpeed(float s) { speed = s; }
  void SetMood(Mood m) { mood = m; }

  void Awake() override { Write("Awake"); }
  void OnEnable() override { Write("OnEnable"); }
  void Start() override { Write("Start"); }
  void FixedUpdate() override {
    if (traceSteps) Write("FixedUpdate");
  }
  void Update() override {
    if (traceSteps) Write("Update");
  }
  void LateUpdate() override {
    if (traceSteps) Write("LateUpdate");
  }
  void OnDisable() override { Write("OnDisable"); }
  void OnDestroy() override { Write("OnDestroy"); }

  // Off by default, so the per-frame hooks do not flood the journal.
  bool traceSteps = false;

private:
  std::string Name() const { return gameObject() ? gameObject()->name() : "?"; }
  void Write(const char* hook) { Journal().push_back(Name() + ":" + hook); }
};

/// Adds a tracing Recorder to its object in its second frame step.
class Spawner : public platform::Component {
  TF_COMPONENT(Spawner)
public:
  // The counter passes 2 only once, so exactly one Recorder is added however long the game runs.
  void Update() override {
    if (++frames != 2) return;
    gameObject()->AddComponent<Recorder>()->traceSteps = true;
  }
  int frames = 0;
};

/// Registers the test component types.
void RegisterTestTypes(platform::TypeRegistry& types);
