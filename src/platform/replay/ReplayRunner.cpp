/*
 * Plays a parsed script against a Runtime and reports the first failure. RunFile reads the file
 * for RunText, RunText parses it for Run, and Run refuses unknown checks and unsuitable screens
 * before handing over to Play. Play then steps the runtime frame by frame: pending tap releases
 * and the frame's input go in first, the frame runs, and its expect steps are tested on the
 * result. Failures found before the first frame carry frame number 0.
 */
#include "platform/replay/ReplayRunner.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Screen.h"
#include "platform/replay/ReplayScript.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

ReplayRunner::ElementLocator& Locator() {
  // A function-local static is built on first use, so the locator can be set even while other
  // static objects are still being constructed.
  static ReplayRunner::ElementLocator locator;
  return locator;
}

ReplayResult Failed(int frame, std::string reason) { return {false, frame, std::move(reason)}; }

std::string Describe(const ReplayStep& step) {
  std::string out = "expect " + step.name;
  for (const auto& [key, value] : step.args) out += " " + key + "=" + value;
  return out;
}

} // namespace

void ReplayRunner::SetElementLocator(ElementLocator locator) { Locator() = std::move(locator); }

ReplayResult ReplayRunner::RunFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Failed(0, file + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return RunText(text.str(), file);
}

ReplayResult ReplayRunner::RunText(std::string_view text, std::string_view fileName) {
  auto script = ReplayScript::Parse(text, fileName);
  if (!script.ok()) return Failed(0, script.error);
  return Run(script.value, fileName);
}

ReplayResult ReplayRunner::Run(const ReplayScript& script, std::string_view fileName) {
  // Check kinds are looked up before anything runs, so a misspelt name late in the script fails at
  // once and not after hundreds of frames.
  for (const ReplayStep& step : script.steps)
    if (step.kind == ReplayStep::Kind::Expect && !ReplayChecks::Has(step.name))
      return Failed(
          0, std::string(fileName) + ": step " + std::to_string(step.index) + ": unknown check kind \"" + step.name +
                 "\"");
  if (std::string why = ScreenMismatch(script); !why.empty()) return Failed(0, std::string(fileName) + ": " + why);
  return Play(script);
}

std::string ReplayRunner::ScreenMismatch(const ReplayScript& script) {
  // A touch is a screen point, and on another screen the camera frames the level differently
  // (wider, or held elsewhere by the level's edges), so no mapping would touch the same thing.
  auto touches = [](const ReplayStep& s) { return s.kind == ReplayStep::Kind::Pointer; };
  Vec2 now{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  // Only touch steps tie a script to its screen size. Taps are left out of the test because Give
  // looks up the element's position at play time.
  if (now == script.screen || std::none_of(script.steps.begin(), script.steps.end(), touches)) return {};
  auto size = [](Vec2 v) {
    return std::to_string(static_cast<int>(v.x)) + "x" + std::to_string(static_cast<int>(v.y));
  };
  return "its touches are points of a " + size(script.screen) + " screen, and this one is " + size(now);
}

ReplayResult ReplayRunner::Play(const ReplayScript& script) {
  Input* input = runtime_.GetService<Input>();
  if (!input) return Failed(0, "no input service");
  Log::StartCapture();
  releases_.clear();
  size_t next = 0;
  for (int frame = 1; frame <= script.endFrame; ++frame) {
    // Tested before each frame, so a quit asked for during the last frame does not fail the
    // replay.
    if (runtime_.quitRequested()) return Failed(frame, "the game quit before frame " + std::to_string(script.endFrame));
    // Lifts the pointers of the previous frame's taps before this frame's own steps, so a tap at
    // frame 10 is held for frame 10 and released ahead of frame 11.
    std::erase_if(releases_, [&](const Release& r) {
      if (r.frame != frame) return false;
      input->InjectPointer(r.pointer, r.at, false);
      return true;
    });
    size_t first = next;
    // The cursor only moves forward, which needs the steps sorted by frame: a step with an earlier
    // frame than the current one would block all those after it.
    for (; next < script.steps.size() && script.steps[next].frame == frame; ++next) {
      const ReplayStep& step = script.steps[next];
      if (step.kind == ReplayStep::Kind::Expect) continue;
      if (std::string err = Give(*input, step, frame); !err.empty()) return Failed(frame, err);
    }
    runtime_.Frame(kFrameTime);
    if (observer_) observer_(frame);
    // Second pass over the same steps. An expect sees the state after the frame even when the
    // script lists it ahead of an input of that frame.
    for (size_t i = first; i < next; ++i) {
      const ReplayStep& step = script.steps[i];
      if (step.kind != ReplayStep::Kind::Expect) continue;
      if (std::string why = ReplayChecks::Run(runtime_, step); !why.empty())
        return Failed(frame, Describe(step) + ": " + why);
    }
  }
  return {};
}

std::string ReplayRunner::Give(Input& input, const ReplayStep& step, int frame) {
  switch (step.kind) {
    case ReplayStep::Kind::Key: input.InjectKey(step.name, step.down); return {};
    case ReplayStep::Kind::Pointer:
      if (step.move) input.InjectPointerMove(step.pointer, step.at);
      else input.InjectPointer(step.pointer, step.at, step.down);
      return {};
    case ReplayStep::Kind::Tap: {
      GameObject* element = runtime_.scene().Find(step.name);
      if (!element) return "tap \"" + step.name + "\": no active object at this path";
      Vec2 center;
      if (!Locator()) return "tap \"" + step.name + "\": no UI element locator is set";
      if (!Locator()(*element, center)) return "tap \"" + step.name + "\": not on screen";
      input.InjectPointer(step.pointer, center, true);
      // The release is queued for the next frame because a press and release given together would
      // leave no frame in which the pointer is down.
      releases_.push_back({frame + 1, step.pointer, center});
      return {};
    }
    case ReplayStep::Kind::Expect: return {};
  }
  return {};
}

} // namespace platform
