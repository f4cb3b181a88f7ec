#pragma once
#include <string>

namespace platform {

/// A sound loaded from the data folder, shared by every source that plays it.
class AudioClip {
public:
  AudioClip(std::string path, float length, int handle);

  /// The resource path it was loaded from ("Sound/Jump").
  const std::string& path() const { return path_; }
  /// Duration in seconds at pitch 1.
  float length() const { return length_; }
  /// The back end's name for the loaded samples.
  int handle() const { return handle_; }

private:
  std::string path_;
  float length_;
  int handle_;
};

} // namespace platform
