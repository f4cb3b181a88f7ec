/*
 * Reads a replay script from JSON text and rejects whatever it does not understand, with a message
 * that names the file and the step. Parse checks the top-level keys first, then sends each element
 * of "steps" through ReadAction, which finds the single action key, has CheckKeys test the other
 * keys, and fills a ReplayStep. Since the parsed JSON is not asked for text positions, StepOffsets
 * scans the raw text separately to find where each step begins. The finished steps are sorted by
 * frame, the order in which the runner consumes them.
 */
#include "platform/replay/ReplayScript.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <optional>
#include <string_view>

#include "platform/data/JsonText.h"
#include "platform/input/Input.h"
#include "platform/replay/ReplayChecks.h"

namespace platform {
namespace {
using json = nlohmann::json;

constexpr std::array<std::string_view, 7> kActions = {
    "keyDown", "keyUp", "touchDown", "touchMove", "touchUp", "tap", "expect"};
constexpr std::array<std::string_view, 5> kNumberArgs = {"tolerance", "above", "below", "leftOf", "rightOf"};

std::string Text(const json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }
std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

/// A whole number that fits an int (a larger one would wrap).
bool ReadInt(const json& v, int& out) {
  // A number written with a fraction is refused even when whole: 30 passes, 30.0 does not. On
  // failure the output is left untouched.
  if (!v.is_number_integer()) return false;
  // Unsigned values are compared in their own type, because a huge one read as int64 could turn
  // negative and slip under the upper limit. 2147483647 is the largest value accepted.
  if (v.is_number_unsigned()
          ? v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)
          : v.get<std::int64_t>() < INT_MIN || v.get<std::int64_t>() > INT_MAX)
    return false;
  out = static_cast<int>(v.get<std::int64_t>());
  return true;
}

bool ReadPoint(const json& v, Vec2& out) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
  out = {v[0].get<float>(), v[1].get<float>()};
  return true;
}

/// The keys a step of this action may have besides "frame" and the action; none for an expect
/// step of a kind the game added (it reads its own arguments).
std::optional<std::vector<std::string_view>> AllowedKeys(std::string_view action, const std::string& kind) {
  // An empty list and no list mean different things to CheckKeys: the empty list forbids every
  // extra key, while nullopt turns the checking off.
  if (action == "keyDown" || action == "keyUp") return std::vector<std::string_view>{};
  if (action != "expect") return std::vector<std::string_view>{"pointer"};
  return ReplayChecks::Arguments(kind);
}

std::string CheckKeys(const json& j, std::string_view action, const std::string& kind) {
  auto allowed = AllowedKeys(action, kind);
  // Leaves before the number and required-key tests too, so a check kind without a declared
  // argument list gets none of them.
  if (!allowed) return {};
  for (const auto& [key, value] : j.items()) {
    if (key == "frame" || key == action) continue;
    // A stray key is an error and is not ignored: {"frame": 3, "keyDown": "A", "pointer": 1} fails
    // with unknown key "pointer" for keyDown.
    if (std::find(allowed->begin(), allowed->end(), key) == allowed->end())
      return "unknown key " + Quoted(key) + " for " + (action == "expect" ? "expect " + kind : std::string(action));
  }
  for (std::string_view number : kNumberArgs)
    if (j.contains(number) && !j[number].is_number()) return Quoted(number) + " must be a number";
  if (action == "expect")
    for (std::string_view need : ReplayChecks::Needs(kind))
      if (!j.contains(need)) return "expect " + kind + " needs " + Quoted(need);
  int ignored = 0;
  // at() throws on a missing key, so "value" must be among the needs of this kind tested just
  // above.
  if (action == "expect" && kind == "setting" && !ReadInt(j.at("value"), ignored))
    return "a setting's \"value\" must be a whole number that fits 32 bits";
  return {};
}

/// Fills `step` from the one action key of `j`; returns the error text or "".
std::string ReadAction(const json& j, ReplayStep& step) {
  std::string_view action;
  for (std::string_view a : kActions) {
    if (!j.contains(a)) continue;
    // Exactly one action is allowed per step. Pressing a key and touching the screen in one frame
    // takes two steps with the same frame number.
    if (!action.empty()) return "has both " + Quoted(action) + " and " + Quoted(a);
    action = a;
  }
  if (action.empty()) return "has no action (keyDown, keyUp, touchDown, touchMove, touchUp, tap or expect)";
  const json& v = j.at(action);
  // These actions take a name. The touch actions take a point instead, which is read in the last
  // branch below.
  if (action == "keyDown" || action == "keyUp" || action == "tap" || action == "expect") {
    if (!v.is_string() || v.get<std::string>().empty()) return Quoted(action) + " needs a name";
    step.name = v.get<std::string>();
  }
  // Must come after the name is read, because for an expect step the name is the check kind that
  // decides which keys are allowed.
  if (std::string err = CheckKeys(j, action, step.name); !err.empty()) return err;
  if (j.contains("pointer")) {
    if (!ReadInt(j["pointer"], step.pointer) || step.pointer < 0) return "\"pointer\" must be an id from 0";
  }
  if (action == "keyDown" || action == "keyUp") {
    if (!Input::IsKeyName(step.name)) return "no key is named " + Quoted(step.name);
    step.kind = ReplayStep::Kind::Key;
    step.down = action == "keyDown";
  } else if (action == "tap") {
    step.kind = ReplayStep::Kind::Tap;
  } else if (action == "expect") {
    step.kind = ReplayStep::Kind::Expect;
    // Every argument is kept as text, whatever its JSON type, so a check of any kind can read its
    // own from one map.
    for (const auto& [key, value] : j.items())
      if (key != "frame" && key != "expect") step.args[key] = Text(value);
    // Kept as JSON so that types stay apart: for "value": "5" the argument is 5, but expected
    // holds "5" with its quotes, unlike the number 5.
    if (j.contains("value")) step.expected = j.at("value").dump();
  } else {
    step.kind = ReplayStep::Kind::Pointer;
    // A touchUp leaves both flags false, which the runner reads as a release at the given point.
    step.down = action == "touchDown";
    step.move = action == "touchMove";
    if (!ReadPoint(v, step.at)) return Quoted(action) + " needs a screen point [x, y]";
  }
  return {};
}

/// Where each element of the top-level "steps" list starts: a scan that skips strings and comments.
std::vector<size_t> StepOffsets(std::string_view text) {
  std::vector<size_t> out;
  // Depth 1 is inside the top-level object and depth 2 inside the "steps" list. In {"steps":
  // [{"frame": 1}, {"frame": 2}]} the list raises depth to 2, and each element's opening brace is
  // recorded before it raises depth to 3.
  int depth = 0;
  bool inSteps = false, nextElement = false;
  std::string lastKey;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '/' && i + 1 < text.size() && (text[i + 1] == '/' || text[i + 1] == '*')) {
      bool line = text[i + 1] == '/';
      i = text.find(line ? "\n" : "*/", i + 2);
      if (i == std::string_view::npos) break;
      // For a block comment the index stands on the asterisk of the closing pair. This moves it to
      // the slash, and the loop's own increment then passes it.
      if (!line) ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    // Runs after spaces and comments are skipped and before the character is interpreted, so the
    // offset is the element's first character. The bracket test keeps an empty list from yielding
    // an offset.
    if (inSteps && depth == 2 && nextElement && c != ']') {
      out.push_back(i);
      nextElement = false;
    }
    if (c == '"') {
      size_t end = i + 1;
      while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
      if (depth == 1) lastKey = std::string(text.substr(i + 1, end - i - 1));
      // Jumping to the closing quote keeps brackets and commas inside strings from changing the
      // depth or starting an element.
      i = end;
    } else if (c == '[' || c == '{') {
      if (depth == 1 && c == '[' && lastKey == "steps") inSteps = nextElement = true;
      ++depth;
    } else if (c == ']' || c == '}') {
      if (--depth == 1) inSteps = false;
    } else if (c == ',' && inSteps && depth == 2) {
      nextElement = true;
    }
  }
  return out;
}

} // namespace

Result<ReplayScript> ReplayScript::Parse(std::string_view text, std::string_view fileName) {
  std::string file(fileName);
  auto parsed = JsonText::Parse(file, text);
  if (!parsed.ok()) return Result<ReplayScript>::Fail(parsed.error);
  const json& doc = parsed.value;
  if (!doc.is_object()) return Result<ReplayScript>::Fail(file + ": line 1, column 1: not a JSON object");
  for (const auto& [key, value] : doc.items())
    if (key != "steps" && key != "end" && key != "screen")
      return Result<ReplayScript>::Fail(
          file + ": unknown key " + Quoted(key) + " (a script has \"steps\", \"end\" and \"screen\")");
  Result<ReplayScript> out;
  // Read before the steps because each step's frame is checked against it.
  if (!doc.contains("end") || !ReadInt(doc["end"], out.value.endFrame) || out.value.endFrame < 1)
    return Result<ReplayScript>::Fail(file + ": \"end\" must be a frame number from 1");
  // Without "screen" the default size of ReplayScript stays in place.
  if (doc.contains("screen") &&
      (!ReadPoint(doc["screen"], out.value.screen) || out.value.screen.x < 1 || out.value.screen.y < 1))
    return Result<ReplayScript>::Fail(file + ": \"screen\" must be a size [width, height] in pixels");
  // value() returns a copy, whose life the const reference extends to the end of the function. A
  // script without "steps" is valid and just runs to its end frame.
  const json& steps = doc.value("steps", json::array());
  if (!steps.is_array()) return Result<ReplayScript>::Fail(file + ": \"steps\" must be a list");
  const std::vector<size_t> offsets = StepOffsets(text);
  int index = 0;
  for (const json& j : steps) {
    ReplayStep step;
    // Numbered from 0 in file order, before sorting, so messages point to the place the writer
    // sees in the file.
    step.index = index++;
    std::string where = file + ": step " + std::to_string(step.index);
    // The line and column are left out if the text scan found fewer elements than the parser did.
    if (static_cast<size_t>(step.index) < offsets.size())
      where += " (" + JsonText::Where(text, offsets[static_cast<size_t>(step.index)]) + ")";
    if (!j.is_object() || !j.contains("frame") || !ReadInt(j["frame"], step.frame))
      return Result<ReplayScript>::Fail(where + ": needs a \"frame\" number");
    if (step.frame < 1 || step.frame > out.value.endFrame)
      return Result<ReplayScript>::Fail(
          where + ": frame " + std::to_string(step.frame) + " is outside 1.." + std::to_string(out.value.endFrame));
    if (std::string err = ReadAction(j, step); !err.empty()) return Result<ReplayScript>::Fail(where + ": " + err);
    out.value.steps.push_back(std::move(step));
  }
  // The sort has to be stable: a touchDown and touchUp given for the same frame must stay in file
  // order, or the release would come first.
  std::stable_sort(out.value.steps.begin(), out.value.steps.end(), [](const ReplayStep& a, const ReplayStep& b) {
    return a.frame < b.frame;
  });
  return out;
}

} // namespace platform
