/*
 * Checks how JSON data files become object trees and scenes, and how broken files are refused.
 * Each test writes its files into a private data folder, loads them through the runtime's
 * resources or scene loader, and inspects the objects that result. The Recorder component serves
 * as the probe: its fields show what was parsed, and the shared Journal shows which event calls
 * ran and in what order. The loading rules run through all tests: an error names the file and the
 * place in it, and a failed load leaves the scene as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RuntimeFixture.h"
#include "TestComponents.h"
#include "platform/data/Resources.h"
#include "platform/object/SceneLoader.h"

using platform::GameObject;

namespace {

/// A runtime on a private data folder that tests write files into.
class DataFiles : public RuntimeFixture {
protected:
  void Configure(platform::RuntimeOptions& o) override {
    data_ = dir_ / "data";
    std::filesystem::create_directories(data_ / "Config");
    std::filesystem::copy_file(
        std::filesystem::path(TRICKFALL_DATA_DIR) / "Config/Layers.json", data_ / "Config/Layers.json");
    o.dataDir = data_.string();
  }
  // The test components can be registered once the base has created the runtime, and must be known
  // before a file naming them is loaded. The journal is shared between tests, so it starts empty.
  void SetUp() override {
    RuntimeFixture::SetUp();
    RegisterTestTypes(rt->types());
    Journal().clear();
  }
  // The path is given as the loader takes it, without ".json". Writing to the same path again
  // replaces the file.
  void Write(const std::string& path, const std::string& text) {
    auto file = data_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  // On success the result points to a template that is not part of the scene; Instantiate makes
  // the live copy.
  platform::Result<const GameObject*> Load(const std::string& path) { return rt->resources().LoadTemplate(path); }

  std::filesystem::path data_;
};

TEST_F(DataFiles, BuildsTreeWithFieldsReferencesEventsAndNestedTemplates) {
  // The file also shows that comments are accepted in the JSON. "other" names the child by its
  // path from the object that holds the component.
  Write("Prefabs/Saw", R"({
    // a saw: blade child with a recorder pointing at it
    "name": "Saw",
    "components": [{"type": "Recorder", "count": 7, "other": "Blade"}],
    "children": [{"name": "Blade", "layer": "Trap", "components": [{"type": "Recorder", "label": "blade"}]}]
  })");
  // References are written as a path, optionally with ":Component", and "." is the object itself.
  // The Saw1 entry changes its template in two ways: a component of a type the template already
  // has is merged into it, so count becomes 8 while "other" stays, and "overrides" reaches a child
  // by name.
  Write("Level/Test", R"({
    "name": "Level",
    "components": [{
      "type": "Recorder", "speed": 2.5, "flag": true, "label": "root", "offset": [1, 2],
      "tint": "#FF000080", "mood": "Angry", "layer": "Player", "mask": ["Ground", "Box"],
      "sound": "Sound/Jump", "numbers": [1, 2, 3], "peer": "Saw1:Recorder",
      "path": [{"at": [3, 4, 0], "marker": "Saw1/Blade"}],
      "onPing": [{"target": "Saw1", "call": "SetCount", "arg": 5},
                 {"target": "Saw1/Blade:Recorder", "call": "Point", "arg": "Saw1"}],
      "onToggle": [{"target": ".", "call": "Toggle"}, {"target": ".", "call": "Say", "arg": "hi"},
                   {"target": ".", "call": "SetMood", "arg": "Calm"}]
    }],
    "children": [
      {"template": "Prefabs/Saw", "name": "Saw1", "position": [4, 1], "rotation": 45,
       "components": [{"type": "Recorder", "count": 8}],
       "overrides": {"Blade": {"active": false}}}
    ]
  })");
  auto loaded = Load("Level/Test");
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  GameObject* level = scene().Instantiate(*loaded.value);
  auto* rec = level->GetComponent<Recorder>();
  GameObject* saw = level->FindChild("Saw1");
  ASSERT_NE(saw, nullptr);
  EXPECT_FLOAT_EQ(rec->speed, 2.5f);
  EXPECT_TRUE(rec->flag);
  // Two numbers are enough for a position; z stays 0.
  EXPECT_EQ(rec->offset, (platform::Vec3{1, 2, 0}));
  // The last two digits of the colour are alpha: 0x80 is 128 of 255, or 0.502, hence the
  // tolerance.
  EXPECT_NEAR(rec->tint.a, 0.5f, 0.01f);
  EXPECT_EQ(rec->mood, Mood::Angry);
  EXPECT_EQ(rec->layer.value, rt->layers().NameToLayer("Player"));
  EXPECT_TRUE(rec->mask.Contains(rt->layers().NameToLayer("Box")));
  EXPECT_FALSE(rec->mask.Contains(rt->layers().NameToLayer("Player")));
  EXPECT_EQ(rec->sound.path, "Sound/Jump");
  EXPECT_EQ(rec->numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(rec->peer.Get(), saw->GetComponent<Recorder>());
  EXPECT_EQ(rec->path.at(0).marker.Get(), saw->FindChild("Blade"));
  EXPECT_EQ(saw->GetComponent<Recorder>()->count, 8) << "override of the template's component";
  // The template's reference must be turned to the new copy. If it still pointed at the template's
  // own Blade, changes made through it would miss the object in the scene.
  EXPECT_EQ(saw->GetComponent<Recorder>()->other.Get(), saw->FindChild("Blade")) << "template reference into the copy";
  EXPECT_FALSE(saw->FindChild("Blade")->activeSelf());
  EXPECT_NEAR(saw->localEulerAngles().z, 45, 1e-4);
  EXPECT_EQ(saw->FindChild("Blade")->layer(), rt->layers().NameToLayer("Trap"));

  // Loading and instantiating may have written entries, and the comparison below is exact.
  Journal().clear();
  rec->Ping();
  // The value passed to Invoke reaches the calls without an "arg", so Toggle writes "on", while
  // Say uses its own "hi". SetMood writes no entry and is checked by the field it changes.
  rec->onToggle.Invoke(true);
  EXPECT_EQ(
      Journal(),
      (std::vector<std::string>{
          "Level:Ping", "Saw1:SetCount 5", "Blade:Point Saw1", "Level:Toggle on", "Level:Say hi"}));
  EXPECT_EQ(rec->mood, Mood::Calm) << "enum arguments by name";
}

// One broken file. The expected text is part of the error rather than all of it, so it can hold
// just the place and reason that matter.
struct BrokenCase {
  const char* what;
  const char* text;
  const char* expected; ///< the error must contain this
};

TEST_F(DataFiles, RefusesBrokenFilesNamingFileAndPath) {
  // Helpers for the table below: Loop includes itself, and Leaf is a sound template without
  // children, so an override naming one has nothing to match.
  Write("Prefabs/Loop", R"({"children": [{"template": "Prefabs/Loop"}]})");
  Write("Prefabs/Leaf", R"({"name": "Leaf"})");
  // Syntax errors are placed by line and column, the rest by the path of the key in the file. The
  // number cases fail at different stages: 1e400 is too large even for a double and is refused
  // while parsing, whereas 1e308 parses and is refused as a position. 4294967297 is 2^32 + 1,
  // which would wrap to a harmless-looking 1 in 32 bits.
  const BrokenCase cases[] = {
      {"syntax", "{\n  \"name\": \"x\",,\n}", "Level/Bad.json: line 2, column"},
      {"unknown type", R"({"components": [{"type": "Nope"}]})",
       "Level/Bad.json: /components/0/type: unknown component type \"Nope\""},
      {"unknown field", R"({"components": [{"type": "Recorder", "cuont": 1}]})",
       "/components/0/cuont: \"Recorder\" has no field \"cuont\""},
      {"unknown key", R"({"nmae": "x"})", "/nmae: unknown key"},
      {"unknown operation", R"({"components": [{"type": "Recorder", "onPing": [{"target": ".", "call": "Fly"}]}]})",
       "/components/0/onPing/0/call: no operation \"Fly\""},
      {"wrong value type", R"({"components": [{"type": "Recorder", "count": "three"}]})",
       "/components/0/count: expected an integer, got a string"},
      {"wrong argument type",
       R"({"components": [{"type": "Recorder", "onPing": [{"target": ".", "call": "SetCount", "arg": true}]}]})",
       "/components/0/onPing/0/arg: expected an integer"},
      {"dangling reference", R"({"components": [{"type": "Recorder", "other": "Missing/Child"}]})",
       "/components/0/other: no object \"Missing/Child\""},
      {"reference to wrong component", R"({"components": [{"type": "Recorder", "peer": ".:Spawner"}]})",
       "/components/0/peer: \"Spawner\" is not a Recorder"},
      {"path escaping the data folder", R"({"components": [{"type": "Recorder", "sound": "../../etc/passwd"}]})",
       "/components/0/sound: resource \"../../etc/passwd\": \"..\" leaves the data folder"},
      {"absolute template path", R"({"children": [{"template": "/etc/passwd"}]})",
       "/children/0/template: resource \"/etc/passwd\": absolute paths are not allowed"},
      {"missing template", R"({"children": [{"template": "Prefabs/None"}]})",
       "/children/0/template: resource \"Prefabs/None.json\": no such file"},
      {"template that includes itself", R"({"children": [{"template": "Prefabs/Loop"}]})",
       "Prefabs/Loop.json: includes itself"},
      {"unknown enum argument",
       R"({"components": [{"type": "Recorder", "onPing": [{"target": ".", "call": "SetMood", "arg": "Sad"}]}]})",
       "/components/0/onPing/0/arg: unknown name \"Sad\""},
      {"unknown enum name", R"({"components": [{"type": "Recorder", "mood": "Sad"}]})",
       "unknown name \"Sad\" (one of: Calm, Angry)"},
      {"unknown layer", R"({"layer": "Lava"})", "/layer: unknown layer \"Lava\""},
      {"override of a missing child", R"({"children": [{"template": "Prefabs/Leaf", "overrides": {"X": {}}}]})",
       "/children/0/overrides/X: no child \"X\""},
      {"number out of range", "{\n  \"position\": [1e400, 0]\n}",
       "Level/Bad.json: line 2, column 16: a number too large to hold"},
      {"position beyond any level", R"({"position": [1e308, 0]})", "/position: the number 1e+308 is out of range"},
      {"scale beyond any level", R"({"scale": -1e9})", "/scale: the number -1000000000.0 is out of range"},
      {"integer that would wrap", R"({"components": [{"type": "Recorder", "count": 4294967297}]})",
       "/components/0/count: the integer 4294967297 does not fit 32 bits"},
      {"sprite without pixel density", R"({"components": [{"type": "SpriteRenderer", "pixelsPerUnit": 0}]})",
       "SpriteRenderer: pixelsPerUnit must be above 0"},
      {"negative collider size", R"({"components": [{"type": "BoxCollider2D", "size": [-1, 1]}]})",
       "BoxCollider2D: size.x must be above 0"},
      {"colour channel out of range", R"({"components": [{"type": "Recorder", "tint": [2, 0, 0]}]})",
       "expected colour channels 0..1"},
  };
  for (const BrokenCase& c : cases) {
    Write("Level/Bad", c.text);
    // Every case uses the same path, so what was loaded before is dropped and the rewritten file
    // is read.
    rt->resources().Clear();
    auto loaded = Load("Level/Bad");
    EXPECT_FALSE(loaded.ok()) << c.what;
    EXPECT_NE(loaded.error.find(c.expected), std::string::npos) << c.what << ": " << loaded.error;
  }
  // Some files break deep inside a tree, after parts of it could have been built; none of those
  // parts may show up as roots.
  EXPECT_EQ(scene().rootCount(), 0) << "nothing half-built reaches the scene";
}

TEST_F(DataFiles, DeeplyNestedChildrenAreRefusedNotRecursedInto) {
  // 100,000 levels of children overflowed the stack; a data file never nests like that.
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += R"({"children": [)";
  deep += "{}";
  for (int i = 0; i < 100000; ++i) deep += "]}";
  Write("Level/Deep", deep);
  auto loaded = Load("Level/Deep");
  ASSERT_FALSE(loaded.ok());
  EXPECT_NE(loaded.error.find("Level/Deep.json: line 1, column "), std::string::npos) << loaded.error;
  EXPECT_NE(loaded.error.find("nested more than 128 levels deep"), std::string::npos) << loaded.error;
}

TEST_F(DataFiles, SceneLoadKeepsSurvivorsAndBackgroundLoadWaitsForRelease) {
  // The children of a scene file become the scene's roots, and A refers to its sibling B by name.
  // LoadScene takes the name without the "Scenes/" folder.
  Write("Scenes/One",
        R"({"children": [{"name": "A", "components": [{"type": "Recorder", "other": "B"}]}, {"name": "B"}]})");
  Write("Scenes/Two", R"({"children": [{"name": "C"}]})");
  ASSERT_TRUE(rt->sceneLoader().LoadScene("One").ok());
  EXPECT_EQ(scene().Find("A")->GetComponent<Recorder>()->other.Get(), scene().Find("B"))
      << "references between roots point into the scene";
  // A is marked to survive the change of scene and B is not, so the checks after the load can tell
  // keeping from clearing.
  scene().Find("A")->DontDestroyOnLoad();
  auto load = rt->sceneLoader().LoadSceneAsync("Two");
  // This has to be set before a frame runs, or the load could activate the new scene straight
  // away. While held, progress stops at 0.9 and isDone stays false however many frames pass.
  load->allowSceneActivation = false;
  Frames(5);
  EXPECT_FALSE(load->isDone);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_NE(scene().Find("B"), nullptr) << "held: the old scene stays";
  load->allowSceneActivation = true;
  // One frame after the release the change is complete: B is gone, C has come, and A is still
  // there.
  Frames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_NE(scene().Find("A"), nullptr);
  EXPECT_EQ(scene().Find("B"), nullptr);
  EXPECT_NE(scene().Find("C"), nullptr);
  // The missing file must be noticed before the current scene is cleared, otherwise the failure
  // would leave an empty scene.
  EXPECT_FALSE(rt->sceneLoader().LoadScene("Nowhere").ok());
  EXPECT_NE(scene().Find("C"), nullptr) << "a failed load keeps the scene";
}

} // namespace
