/*
 * Plays small JSON replay scripts against a real runtime and checks the result that comes back:
 * ok, or the frame and reason of the first failure. The Replay fixture builds a tiny scene whose
 * Jumper component turns injected keys and touches into fields and log lines, which the scripts'
 * expect steps then read. Rejected scripts must report frame 0, while failed checks report the
 * frame they stand on. The last two tests leave script playing aside: one drives the recorder
 * through its F9 key, the other applies timing variants to a parsed script without any runtime.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RuntimeFixture.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/Screen.h"
#include "platform/replay/ReplayRecorder.h"
#include "platform/replay/ReplayRunner.h"
#include "platform/replay/ReplayVariant.h"
#include "platform/settings/Settings.h"

using platform::GameObject;
using platform::Input;
using platform::ReplayResult;
using platform::ReplayRunner;

namespace {

/// Counts jumps from the keyboard and presses of the pointer.
class Jumper : public platform::Component {
  TF_COMPONENT(Jumper)
public:
  int jumps = 0;
  float height = 0;
  platform::Vec2 lastPress;

  // Each jump adds one to jumps, 0.5 to height and one log line, so the field and log checks can
  // be compared with one another. If several pointers go down in one frame, the last in the list
  // sets lastPress.
  void Update() override {
    if (Input::GetKeyDown("Space")) {
      ++jumps;
      height += 0.5f;
      platform::Log::Info("jump " + std::to_string(jumps));
    }
    for (const platform::Pointer& p : Input::pointers())
      if (p.wentDown) lastPress = p.position;
  }
};

// The strings given here are the names the scripts use in their "type" and "field" entries, so
// renaming one means changing the scripts and the expected failure texts as well. The info is
// built once, on the first call.
const platform::TypeInfo& Jumper::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<Jumper>("Jumper", &Component::StaticType())
          .Field<&Jumper::jumps>("jumps")
          .Field<&Jumper::height>("height")
          .Field<&Jumper::lastPress>("lastPress")
          .Build();
  return info;
}

class Replay : public RuntimeFixture {
protected:
  // The scene is what the scripts' paths refer to: Player with a Jumper, and Canvas holding Play
  // and Pause.
  void SetUp() override {
    RuntimeFixture::SetUp();
    rt->types().Add<Jumper>();
    GameObject* player = scene().CreateObject("Player");
    player->AddComponent<Jumper>();
    GameObject* canvas = scene().CreateObject("Canvas");
    GameObject* button = scene().CreateObject("Play");
    button->SetParent(canvas);
    GameObject* pause = scene().CreateObject("Pause");
    pause->SetParent(canvas);
    // Pause stays inactive so that "inactive" can pass on it, and so that a tap, an "active" check
    // and a position check on it can fail.
    pause->SetActive(false);
    rt->settings().SetInt("Level_C1_1", 2);
    // Stands in for the UI: an element's centre is its x/y taken as pixels.
    ReplayRunner::SetElementLocator([](GameObject& e, platform::Vec2& at) {
      at = e.position().xy();
      return true;
    });
    // The locator above reports this position as the tap point, which is why a tap on Canvas/Play
    // must leave lastPress at [300, 40].
    button->SetPosition({300, 40, 0});
    // The log checks look for the "jump N" lines that Jumper writes, so logging has to be on
    // before a script runs.
    platform::Log::SetEnabled(true);
  }
  // The locator is set on the ReplayRunner class, not on one runner, so it would outlive this
  // fixture if it were not cleared.
  void TearDown() override {
    ReplayRunner::SetElementLocator(nullptr);
    RuntimeFixture::TearDown();
  }
  // Uses a new runner on the shared rt for each script. The name "test.json" is what the rejection
  // tests look for in the reason.
  ReplayResult Play(const std::string& script) { return ReplayRunner(*rt).RunText(script, "test.json"); }
};

TEST_F(Replay, InputsAndEveryCheckKindPass) {
  // Registered before Play because Play creates its own runner. An empty string means the check
  // passed; other text is the reason it failed.
  ReplayRunner::AddCheckKind("outcome", [](const platform::ReplayArgs& args) {
    return args.at("is") == "win" ? std::string() : "not won";
  });
  // Space goes down at 2 and 4 with a release between, giving jumps 2 and height 1.0, which is
  // within 0.001 of 0.99995. lastPress is checked at frame 5 because the touch at frame 6 replaces
  // it.
  ReplayResult r = Play(R"({
    // two jumps, a tap and the checks
    "steps": [
      {"frame": 2, "keyDown": "Space"},
      {"frame": 3, "keyUp": "Space"},
      {"frame": 3, "expect": "log", "line": "jump 1"},
      {"frame": 4, "keyDown": "Space"},
      {"frame": 4, "expect": "field", "path": "Player", "type": "Jumper", "field": "jumps", "value": 2},
      {"frame": 4, "expect": "field", "path": "Player", "type": "Jumper", "field": "height", "value": 0.99995,
       "tolerance": 0.001},
      {"frame": 5, "tap": "Canvas/Play"},
      {"frame": 5, "expect": "field", "path": "Player", "type": "Jumper", "field": "lastPress", "value": [300, 40]},
      {"frame": 6, "touchDown": [10, 20], "pointer": 2},
      {"frame": 7, "expect": "active", "path": "Canvas/Play"},
      {"frame": 7, "expect": "inactive", "path": "Canvas/Pause"},
      {"frame": 7, "expect": "setting", "key": "Level_C1_1", "value": 2},
      {"frame": 7, "expect": "position", "path": "Canvas/Play", "value": [300.05, 40], "tolerance": 0.1},
      {"frame": 7, "expect": "position", "path": "Play", "from": "Player", "rightOf": 299, "below": 41},
      {"frame": 8, "expect": "outcome", "is": "win"}
    ],
    "end": 10
  })");
  EXPECT_TRUE(r.ok) << r.frame << ": " << r.reason;
  EXPECT_EQ(rt->frameCount(), 10);
  EXPECT_EQ(Input::pointers().size(), 1u) << "the tap was released; the touch is still held";
}

// Touches are screen points: on a screen of another size they would land elsewhere in the
// level, so such a script is refused up front; keys and taps of elements play anywhere.
TEST_F(Replay, TouchesOfAnotherScreenSizeAreRefusedBeforeAnyFrame) {
  platform::Screen::SetSize(2400, 1080);
  // The script names no screen, so it counts as made for 1334x750. The next one passes because its
  // "screen" entry matches the current size.
  ReplayResult touch = Play(R"({"steps": [{"frame": 1, "touchDown": [10, 20]}], "end": 2})");
  EXPECT_FALSE(touch.ok);
  EXPECT_EQ(touch.frame, 0);
  EXPECT_NE(touch.reason.find("points of a 1334x750 screen, and this one is 2400x1080"), std::string::npos)
      << touch.reason;
  EXPECT_TRUE(Play(R"({"steps": [{"frame": 1, "touchDown": [10, 20]}], "end": 2, "screen": [2400, 1080]})").ok);
  EXPECT_TRUE(
      Play(R"({"steps": [{"frame": 1, "keyDown": "Space"}, {"frame": 1, "tap": "Canvas/Play"}], "end": 3})").ok);
  // A zero width is refused even though the script has no touches to place.
  EXPECT_FALSE(Play(R"({"steps": [], "end": 2, "screen": [0, 750]})").ok);
}

TEST_F(Replay, FirstFailedCheckNamesItselfAndItsFrame) {
  struct Case {
    const char* check;
    const char* reasonPart;
  };
  // In the first case the arguments are listed by name in alphabetical order, not in the order the
  // script gives them.
  const Case cases[] = {
      {R"({"frame": 3, "expect": "field", "path": "Player", "type": "Jumper", "field": "jumps", "value": 5})",
       "expect field field=jumps path=Player type=Jumper value=5: Player Jumper.jumps is 1, expected 5"},
      {R"({"frame": 3, "expect": "active", "path": "Canvas/Pause"})", "\"Canvas/Pause\" is inactive"},
      {R"({"frame": 3, "expect": "inactive", "path": "Nowhere"})", "no object at \"Nowhere\""},
      {R"({"frame": 3, "expect": "log", "line": "jump 2"})", "\"jump 2\" was not written"},
      {R"({"frame": 3, "expect": "setting", "key": "Level_C1_1", "value": 3})", "\"Level_C1_1\" is 2, expected 3"},
      {R"({"frame": 3, "expect": "position", "path": "Canvas/Play", "value": [0, 40]})",
       "\"Canvas/Play\" is at [300.00, 40.00], expected [0,40]"},
      {R"({"frame": 3, "expect": "position", "path": "Play", "above": 40.5})",
       "\"Play\" is at [300.00, 40.00], not above 40.5"},
      {R"({"frame": 3, "expect": "position", "path": "Canvas/Pause", "above": 0})",
       "no active object at \"Canvas/Pause\""},
      {R"({"frame": 3, "tap": "Canvas/Pause"})", "tap \"Canvas/Pause\": no active object"},
  };
  for (const Case& c : cases) {
    // Space at frame 2 gives the checks a jump to look at. The "never" check at frame 4 would fail
    // too, so a result of frame 3 shows that the first failure ended the run.
    ReplayResult r = Play(
        std::string(R"({"steps": [{"frame": 2, "keyDown": "Space"}, )") + c.check +
        R"(, {"frame": 4, "expect": "log", "line": "never"}], "end": 6})");
    EXPECT_FALSE(r.ok) << c.check;
    EXPECT_EQ(r.frame, 3) << c.check;
    EXPECT_NE(r.reason.find(c.reasonPart), std::string::npos) << r.reason;
  }
}

TEST_F(Replay, BadScriptsAreRejectedBeforeAnyFrame) {
  // In order: no "end", a step after the end, two actions in one step, a touch with one
  // coordinate, an unknown check kind, and a step without a known action.
  const char* scripts[] = {
      R"({"steps": []})",
      R"({"steps": [{"frame": 9, "keyDown": "A"}], "end": 5})",
      R"({"steps": [{"frame": 1, "keyDown": "A", "keyUp": "A"}], "end": 5})",
      R"({"steps": [{"frame": 1, "touchDown": [1]}], "end": 5})",
      R"({"steps": [{"frame": 1, "expect": "teleport"}], "end": 5})",
      R"({"steps": [{"frame": 1, "wait": 3}], "end": 5})",
  };
  for (const char* s : scripts) {
    ReplayResult r = Play(s);
    EXPECT_FALSE(r.ok) << s;
    EXPECT_EQ(r.frame, 0) << s;
    EXPECT_NE(r.reason.find("test.json"), std::string::npos) << r.reason;
  }
  EXPECT_EQ(rt->frameCount(), 0);
}

TEST_F(Replay, ScriptsThatAreNotExactlyTheFormatFailWithWhereAndWhy) {
  struct Case {
    const char* script;
    const char* reason; ///< part of the failure
  };
  // 4294967297 is 2^32 + 1 and would turn into a valid frame 1 if cut to 32 bits, so it must be
  // refused rather than wrapped. "step 1" is the second step, as steps count from 0.
  const Case cases[] = {
      {R"({"Steps": [{"frame": 1, "keyDown": "Space"}], "end": 5})", R"(unknown key "Steps")"},
      {R"({"steps": [{"frame": 1, "keyDown": "Space", "hold": 3}], "end": 5})", R"(unknown key "hold" for keyDown)"},
      {R"({"steps": [{"frame": 1, "keyDown": "Rigth"}], "end": 5})", R"(no key is named "Rigth")"},
      {R"({"steps": [{"frame": 1, "expect": "position", "path": "P", "value": [0, 0], "tolerance": "0.3"}], "end": 5})",
       R"("tolerance" must be a number)"},
      {R"({"steps": [{"frame": 1, "expect": "position", "path": "P", "above": "x"}], "end": 5})",
       R"("above" must be a number)"},
      {R"({"steps": [{"frame": 1, "expect": "position", "path": "P", "valeu": [0, 0]}], "end": 5})",
       R"(unknown key "valeu")"},
      {R"({"steps": [{"frame": 4294967297, "keyDown": "Space"}], "end": 5})", R"(needs a "frame" number)"},
      {R"({"steps": [{"frame": 1, "expect": "setting", "key": "K", "value": 4294967296}], "end": 5})", "fits 32 bits"},
      {R"({"steps": [{"frame": 1, "expect": "setting", "key": "K"}], "end": 5})", R"(expect setting needs "value")"},
      {"{\"steps\": [\n  {\"frame\": 1, \"keyDown\": \"Space\"},\n  {\"frame\": 2, \"keyUp\": \"Spcae\"}], \"end\": 5}",
       "step 1 (line 3, column 3)"},
      {"{\"steps\": [\n  {\"frame\": 1,, }], \"end\": 5}", "line 2, column"},
  };
  for (const Case& c : cases) {
    ReplayResult r = Play(c.script);
    EXPECT_FALSE(r.ok) << c.script;
    EXPECT_EQ(r.frame, 0) << c.script;
    EXPECT_NE(r.reason.find(c.reason), std::string::npos) << c.script << " -> " << r.reason;
  }
  EXPECT_EQ(rt->frameCount(), 0);
}

TEST_F(Replay, RecordingsMadeWithinOneSecondGetNamesOfTheirOwn) {
  auto& recorder = rt->AddService<platform::ReplayRecorder>();
  const std::filesystem::path cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir_); // F9 recordings land in the working folder
  Input* input = rt->GetService<Input>();
  // The key is released for a frame between presses so that each one counts as new. Four presses
  // make two complete recordings and leave the recorder idle.
  for (int i = 0; i < 4; ++i) { // start, stop, start, stop
    input->InjectKey("F9", true);
    Frames(1);
    input->InjectKey("F9", false);
    Frames(1);
  }
  int written = 0;
  // Adds 1 for each file name that starts with "replay-". If the second recording reused the first
  // one's name, the count would be 1.
  for (const auto& entry : std::filesystem::directory_iterator(dir_))
    written += entry.path().filename().string().rfind("replay-", 0) == 0;
  // The working folder belongs to the whole process, so it is put back before the checks and the
  // tests that follow.
  std::filesystem::current_path(cwd);
  EXPECT_FALSE(recorder.recording());
  EXPECT_EQ(written, 2);
}

} // namespace

TEST(ReplayVariant, MovesInputKeepsOutcomesAndNeverInvertsAKeyPress) {
  auto parsed = platform::ReplayScript::Parse(
      R"({"steps": [
      {"frame": 1, "keyDown": "Right"},
      {"frame": 10, "keyDown": "Space"},
      {"frame": 11, "keyUp": "Space"},
      {"frame": 20, "expect": "position", "path": "Unit", "value": [1, 1]},
      {"frame": 30, "keyUp": "Right"},
      {"frame": 40, "expect": "outcome", "is": "win"}], "end": 40})",
      "v.json");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  struct Case {
    platform::ReplayVariant variant;
    std::vector<int> frames; ///< Right down, Space down, Space up, Right up, outcome
    int end;
  };
  // The first number moves every step and the end; the second moves key releases. With {0, 1} the
  // releases go from 11 and 30 to 12 and 31, and the outcome and end from 40 to 41. With {0, -1}
  // the release at 30 becomes 29, but the one at 11 stays, since 10 is the frame its press is on.
  const Case cases[] = {
      {{2, 0}, {3, 12, 13, 32, 42}, 42},
      {{0, 1}, {1, 10, 12, 31, 41}, 41},
      {{0, -1}, {1, 10, 11, 29, 40}, 40}, // a one-frame tap stays one frame
  };
  for (const Case& c : cases) {
    // Each variant starts from the same parsed script, so shifts do not add up from case to case.
    platform::ReplayScript v = c.variant.Apply(parsed.value);
    SCOPED_TRACE(c.variant.Name());
    ASSERT_EQ(v.steps.size(), 5u); // the position check belongs to the recorded timing
    std::vector<int> frames;
    for (const platform::ReplayStep& s : v.steps) frames.push_back(s.frame);
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(v.endFrame, c.end);
    EXPECT_EQ(v.steps.back().name, "outcome");
  }
  // A part that is zero is left out of the name, and "frame" is singular for a change of one.
  EXPECT_EQ((platform::ReplayVariant{3, 0}.Name()), "3 frames later");
  EXPECT_EQ((platform::ReplayVariant{0, -1}.Name()), "keys held 1 frame shorter");
}
