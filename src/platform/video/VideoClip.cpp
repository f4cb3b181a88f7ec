/*
 * Decodes an animated image into whole frames with start times. Load fills frames_ and starts_ in
 * step, one entry each per frame, and FrameAt searches the start times. The clip owns its surfaces
 * and frees them when destroyed, also when Load fails partway.
 */
#include "platform/video/VideoClip.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace platform {
namespace {

// Browsers show frames that ask for almost no delay for 0.1 s; clips are made for them.
constexpr int kShortestDelayMs = 20;
constexpr int kDefaultDelayMs = 100;

int DelayMs(int ms) { return ms < kShortestDelayMs ? kDefaultDelayMs : ms; }

} // namespace

Result<std::shared_ptr<VideoClip>> VideoClip::Load(const std::string& file) {
  IMG_Animation* animation = IMG_LoadAnimation(file.c_str());
  if (!animation) return Result<std::shared_ptr<VideoClip>>::Fail("video \"" + file + "\": " + IMG_GetError());
  std::shared_ptr<VideoClip> clip(new VideoClip);
  clip->width_ = animation->w;
  clip->height_ = animation->h;
  std::string error;
  long long elapsedMs = 0; // whole milliseconds keep frame starts exact
  for (int i = 0; i < animation->count && error.empty(); ++i) {
    // The converted frame is a copy of its own, so it outlives the animation freed after the loop.
    SDL_Surface* frame = SDL_ConvertSurfaceFormat(animation->frames[i], SDL_PIXELFORMAT_ARGB8888, 0);
    if (!frame) {
      error = "video \"" + file + "\": frame " + std::to_string(i) + ": " + SDL_GetError();
      break;
    }
    clip->frames_.push_back(frame);
    clip->starts_.push_back(static_cast<double>(elapsedMs) / 1000);
    elapsedMs += DelayMs(animation->delays[i]);
    clip->length_ = static_cast<double>(elapsedMs) / 1000;
  }
  IMG_FreeAnimation(animation);
  if (error.empty() && clip->frames_.empty()) error = "video \"" + file + "\": no frames";
  if (!error.empty()) return Result<std::shared_ptr<VideoClip>>::Fail(error);
  return {clip, {}};
}

VideoClip::~VideoClip() {
  for (SDL_Surface* f : frames_) SDL_FreeSurface(f);
}

// With starts 0, 0.1 and 0.2, the time 0.15 finds index 2 as the first later start and returns 1.
// A negative time finds index 0, and the max keeps the result at 0.
int VideoClip::FrameAt(double seconds) const {
  auto after = std::upper_bound(starts_.begin(), starts_.end(), seconds);
  return std::max(0, static_cast<int>(after - starts_.begin()) - 1);
}

} // namespace platform
