#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Result.h"

struct SDL_Surface;

namespace platform {

/// A short clip decoded from an animated image: every frame whole (ARGB8888) with its start time.
class VideoClip {
public:
  /// Decodes `file`; the error names the file.
  static Result<std::shared_ptr<VideoClip>> Load(const std::string& file);
  ~VideoClip();
  VideoClip(const VideoClip&) = delete;
  VideoClip& operator=(const VideoClip&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  int frameCount() const { return static_cast<int>(frames_.size()); }
  /// Seconds from the first frame to the end of the last one.
  double length() const { return length_; }
  /// The frame shown `seconds` after the start; the last one from its start on.
  int FrameAt(double seconds) const;
  SDL_Surface* Frame(int index) const { return frames_[static_cast<size_t>(index)]; }

private:
  VideoClip() = default;

  int width_ = 0;
  int height_ = 0;
  double length_ = 0;
  std::vector<SDL_Surface*> frames_;
  std::vector<double> starts_; ///< start time of each frame in seconds
};

} // namespace platform
