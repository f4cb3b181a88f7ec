/*
 * Turns live input into the JSON steps of a replay script. PollInput, which the runtime calls on
 * its services early in each frame, handles the toggle key and passes the other frames to
 * RecordFrame, which appends finished JSON lines to steps_. Nothing reaches the disk until Stop,
 * which writes the list with the frame count as "end" and the current screen size. The destructor
 * calls Stop, so a recording still running when the object dies is written too.
 */
#include "platform/replay/ReplayRecorder.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Screen.h"

namespace platform {
namespace {
std::string Point(Vec2 p) {
  char buf[64];
  // Coordinates are rounded to whole pixels: (12.6, 40.2) is written as [13, 40].
  std::snprintf(buf, sizeof buf, "[%.0f, %.0f]", static_cast<double>(p.x), static_cast<double>(p.y));
  return buf;
}

std::string Step(int frame, const std::string& body) {
  return "    {\"frame\": " + std::to_string(frame) + ", " + body + "}";
}
} // namespace

ReplayRecorder::~ReplayRecorder() {
  if (recording_) Stop();
}

void ReplayRecorder::Start(const std::string& file) {
  file_ = file.empty() ? DefaultFile() : file;
  steps_.clear();
  lastPositions_.clear();
  frame_ = 0;
  recording_ = true;
  Log::Info("replay: recording to " + file_);
}

std::string ReplayRecorder::DefaultFile() const {
  char stamp[64];
  std::time_t now = std::time(nullptr);
  std::strftime(stamp, sizeof stamp, "replay-%Y%m%d-%H%M%S", std::localtime(&now));
  // Two recordings within one second get "-2", "-3"…: a name is never reused.
  std::string name = std::string(stamp) + ".json";
  for (int n = 2; std::filesystem::exists(name); ++n) name = std::string(stamp) + "-" + std::to_string(n) + ".json";
  return name;
}

bool ReplayRecorder::Stop() {
  recording_ = false;
  std::ofstream out(file_);
  if (!out) {
    Log::Error("replay: cannot write " + file_);
    return false;
  }
  out << "// Recorded while playing; frames are 1/30 s.\n{\n  \"steps\": [\n";
  for (size_t i = 0; i < steps_.size(); ++i) out << steps_[i] << (i + 1 < steps_.size() ? ",\n" : "\n");
  out << "  ],\n  \"end\": " << frame_ << ",\n  \"screen\": [" << Screen::width() << ", " << Screen::height()
      << "]\n}\n";
  Log::Info("replay: saved " + file_ + " (" + std::to_string(frame_) + " frames)");
  return static_cast<bool>(out);
}

void ReplayRecorder::PollInput() {
  if (Input::GetKeyDown(kToggleKey)) {
    if (recording_) Stop();
    else Start("");
    // The empty name makes Start pick a fresh dated file. The frame of the toggle press is not
    // recorded, so the next frame becomes frame 1.
    return;
  }
  if (recording_) RecordFrame();
}

void ReplayRecorder::RecordFrame() {
  Input* input = Input::Instance();
  if (!input) return;
  // Steps of frame N are given before frame N runs: this frame is the next one played back.
  ++frame_;
  // The toggle key is left out of both lists because its release can fall inside the recording
  // that its press began.
  for (const std::string& key : input->KeysChanged(true))
    if (key != kToggleKey) steps_.push_back(Step(frame_, "\"keyDown\": \"" + key + "\""));
  for (const std::string& key : input->KeysChanged(false))
    if (key != kToggleKey) steps_.push_back(Step(frame_, "\"keyUp\": \"" + key + "\""));
  for (const Pointer& p : Input::pointers()) {
    std::string pointer = ", \"pointer\": " + std::to_string(p.id);
    Vec2& last = lastPositions_[p.id];
    // A press takes the place of a move in the same frame, but a release is tested separately: a
    // touch that begins and ends in one frame gives touchDown, then touchUp.
    if (p.wentDown) steps_.push_back(Step(frame_, "\"touchDown\": " + Point(p.position) + pointer));
    else if (p.held && !(last == p.position))
      steps_.push_back(Step(frame_, "\"touchMove\": " + Point(p.position) + pointer));
    if (p.wentUp) steps_.push_back(Step(frame_, "\"touchUp\": " + Point(p.position) + pointer));
    last = p.position;
  }
}

} // namespace platform
