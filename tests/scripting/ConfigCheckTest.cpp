/*
 * Checks that values a script component cannot work with are turned down, both when a file loads
 * and when a setter is called during play. The load test writes small JSON files into the test's
 * own data folder, loads them through the runtime's resources and compares the whole error text.
 * The setter test needs no file: it reads the field and the log after the call.
 */
#include <fstream>

#include "ScriptingFixture.h"
#include "platform/data/Resources.h"
#include "scripting/EventMoveTo.h"

namespace {

class ConfigChecks : public ScriptingFixture {
protected:
  // Takes a path below the data folder without its extension and replaces a file already there.
  // The stream is a temporary, so the file is closed when the statement ends and can be loaded on
  // the next line.
  void Write(const std::string& path, const std::string& text) {
    auto file = dir_ / "data" / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
};

// Values a type cannot work with refuse the file when it loads, naming the object path, the
// type and the field, instead of misbehaving when the operation runs mid-level.
TEST_F(ConfigChecks, BadValuesRefuseTheFileNamingObjectTypeAndField) {
  // Must be on disk before the cases run, since the last two build on it as a template.
  Write("Prefabs/Spinner", R"({"name": "Spinner", "components": [{"type": "EventRotation", "dur": 2}],
                               "children": [{"name": "Blade", "components": [{"type": "EventMoveAdd"}]}]})");
  struct Case {
    const char* children;
    const char* error;
  };
  // Object paths leave out the root, so B inside A is "A/B", and an instance goes by its own name,
  // Saw1, not by Spinner. List entries count from 0: "paths/1" is the null after "Path".
  const Case cases[] = {
      {R"({"name": "Door", "components": [{"type": "EventMoveTo", "targetObject": "Door", "speed": 0}]})",
       "Door:EventMoveTo: speed must be above 0"},
      {R"({"name": "Door", "components": [{"type": "EventMoveTo", "speed": 2}]})",
       "Door:EventMoveTo: targetObject must name an object of the file"},
      {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "EventMoveAdd", "speed": -1}]}]})",
       "A/B:EventMoveAdd: speed must be above 0"},
      {R"({"name": "Lift", "components": [{"type": "EventMoveAddLimit", "limitY": true, "minY": 2, "maxY": 1}]})",
       "Lift:EventMoveAddLimit: maxY must not be below minY"},
      {R"({"name": "Trap", "components": [{"type": "TriggerCollision", "triggerMaxCount": 2, "triggerCount": 2}]})",
       "Trap:TriggerCollision: triggerCount is preset to triggerMaxCount (2): the trigger can never fire"},
      {R"({"name": "Trap", "components": [{"type": "TriggerOnStart", "delay": -0.5}]})",
       "Trap:TriggerOnStart: delay must not be below 0"},
      {R"({"name": "Trap", "components": [{"type": "TriggerCollisionAdv", "triggerMaxCount": -1}]})",
       "Trap:TriggerCollisionAdv: triggerMaxCount must not be below 0"},
      {R"({"name": "Path", "components": [{"type": "EventTweenPath", "paths": ["Path", null], "dur": 2}]})",
       "Path:EventTweenPath: paths/1 must name an object of the file"},
      {R"({"name": "Gate", "components": [{"type": "EventTweenPosition", "targetObject": "Gate", "forwardTime": -1}]})",
       "Gate:EventTweenPosition: forwardTime must not be below 0"},
      {R"({"name": "If", "components": [{"type": "ConditionActive"}]})",
       "If:ConditionActive: targetObject must name an object of the file"},
      // A template's instance is checked after the level's changes to it.
      {R"({"template": "Prefabs/Spinner", "name": "Saw1", "components": [{"type": "EventRotation", "dur": 0}]})",
       "Saw1:EventRotation: dur must be above 0"},
      {R"({"template": "Prefabs/Spinner", "name": "Saw2", "overrides": {"Blade": {"components": [{"type": "EventMoveAdd", "speed": 0}]}}})",
       "Saw2/Blade:EventMoveAdd: speed must be above 0"},
  };
  for (const Case& c : cases) {
    Write("Level/Broken", std::string(R"({"name": "Broken", "children": [)") + c.children + "]}");
    // Each round rewrites the same path, so nothing loaded in the round before may answer for the
    // new text.
    rt->resources().Clear();
    auto loaded = rt->resources().LoadTemplate("Level/Broken");
    EXPECT_EQ(loaded.error, std::string("Level/Broken.json: ") + c.error) << c.children;
  }
  // The template loads without error by itself, so the Saw1 and Saw2 errors come from the values
  // the level changes.
  auto spinner = rt->resources().LoadTemplate("Prefabs/Spinner");
  EXPECT_TRUE(spinner.ok()) << spinner.error;
}

TEST_F(ConfigChecks, ASpeedGivenDuringPlayMustBeAboveZeroToo) {
  auto* move = scene().CreateObject("Door")->AddComponent<EventMoveTo>();
  move->SetSpeed(0);
  // The refused 0 leaves the speed the component started with; nothing in this test sets the 3.
  EXPECT_FLOAT_EQ(move->speed, 3);
  EXPECT_TRUE(platform::Log::WasWritten("EventMoveTo.SetSpeed on Door: speed must be above 0"));
  move->SetSpeed(5);
  EXPECT_FLOAT_EQ(move->speed, 5);
}

} // namespace
