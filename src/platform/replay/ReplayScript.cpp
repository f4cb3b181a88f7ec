#include "platform/replay/ReplayScript.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string_view>

namespace platform {
namespace {
using json = nlohmann::json;

constexpr std::array<std::string_view, 7> kActions = {"keyDown", "keyUp", "touchDown", "touchMove", "touchUp", "tap", "expect"};

std::string Text(const json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

bool ReadPoint(const json& v, Vec2& out) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
  out = {v[0].get<float>(), v[1].get<float>()};
  return true;
}

/// Fills `step` from the one action key of `j`; returns the error text or "".
std::string ReadAction(const json& j, ReplayStep& step) {
  std::string_view action;
  for (std::string_view a : kActions) {
    if (!j.contains(a)) continue;
    if (!action.empty()) return "has both \"" + std::string(action) + "\" and \"" + std::string(a) + "\"";
    action = a;
  }
  if (action.empty()) return "has no action (keyDown, keyUp, touchDown, touchMove, touchUp, tap or expect)";
  const json& v = j.at(action);
  if (action == "keyDown" || action == "keyUp" || action == "tap" || action == "expect") {
    if (!v.is_string() || v.get<std::string>().empty()) return "\"" + std::string(action) + "\" needs a name";
    step.name = v.get<std::string>();
  }
  if (j.contains("pointer")) {
    if (!j["pointer"].is_number_integer() || j["pointer"].get<int>() < 0) return "\"pointer\" must be an id from 0";
    step.pointer = j["pointer"].get<int>();
  }
  if (action == "keyDown" || action == "keyUp") {
    step.kind = ReplayStep::Kind::Key;
    step.down = action == "keyDown";
  } else if (action == "tap") {
    step.kind = ReplayStep::Kind::Tap;
  } else if (action == "expect") {
    step.kind = ReplayStep::Kind::Expect;
    for (const auto& [key, value] : j.items())
      if (key != "frame" && key != "expect") step.args[key] = Text(value);
    if (j.contains("value")) step.expected = j.at("value").dump();
  } else {
    step.kind = ReplayStep::Kind::Pointer;
    step.down = action == "touchDown";
    step.move = action == "touchMove";
    if (!ReadPoint(v, step.at)) return "\"" + std::string(action) + "\" needs a screen point [x, y]";
  }
  return {};
}

} // namespace

Result<ReplayScript> ReplayScript::Parse(std::string_view text, std::string_view fileName) {
  std::string file(fileName);
  json doc = json::parse(text, nullptr, false, true);
  if (doc.is_discarded() || !doc.is_object()) return Result<ReplayScript>::Fail(file + ": not a JSON object");
  if (!doc.contains("end") || !doc["end"].is_number_integer() || doc["end"].get<int>() < 1)
    return Result<ReplayScript>::Fail(file + ": \"end\" must be a frame number from 1");
  Result<ReplayScript> out;
  out.value.endFrame = doc["end"].get<int>();
  const json& steps = doc.value("steps", json::array());
  if (!steps.is_array()) return Result<ReplayScript>::Fail(file + ": \"steps\" must be a list");
  int index = 0;
  for (const json& j : steps) {
    ReplayStep step;
    step.index = index++;
    std::string where = file + ": step " + std::to_string(step.index);
    if (!j.is_object() || !j.contains("frame") || !j["frame"].is_number_integer())
      return Result<ReplayScript>::Fail(where + ": needs a \"frame\" number");
    step.frame = j["frame"].get<int>();
    if (step.frame < 1 || step.frame > out.value.endFrame)
      return Result<ReplayScript>::Fail(where + ": frame " + std::to_string(step.frame) + " is outside 1.." +
                                        std::to_string(out.value.endFrame));
    if (std::string err = ReadAction(j, step); !err.empty()) return Result<ReplayScript>::Fail(where + ": " + err);
    out.value.steps.push_back(std::move(step));
  }
  std::stable_sort(out.value.steps.begin(), out.value.steps.end(),
                   [](const ReplayStep& a, const ReplayStep& b) { return a.frame < b.frame; });
  return out;
}

} // namespace platform
