#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/runtime/Service.h"

namespace platform {

/// Records the player's input as a replay script: F9 starts and stops, or a file given at
/// start records from the first frame. The script is written when recording stops or the
/// runtime ends, in the format the replay runner plays.
class ReplayRecorder final : public Service {
public:
  static constexpr const char* kToggleKey = "F9";

  ReplayRecorder() = default;
  ~ReplayRecorder() override;

  /// Starts recording into `file` (overwritten when the recording is saved).
  void Start(const std::string& file);
  /// Writes the script; false (logged) when the file cannot be written.
  bool Stop();
  bool recording() const { return recording_; }
  /// The steps so far, as the script's JSON lines.
  const std::vector<std::string>& steps() const { return steps_; }

  void PollInput() override;

private:
  void RecordFrame();
  std::string DefaultFile() const;

  bool recording_ = false;
  std::string file_;
  int frame_ = 0;
  std::vector<std::string> steps_;
  std::map<int, Vec2> lastPositions_; ///< pointer id → position last written
};

} // namespace platform
