/*
 * Plays a clip as an overlay covering the whole screen. Play loads the clip when needed, Update
 * advances time_ or ends on a press, and DrawOverlay shows the frame for time_ through a cached
 * scaled copy. Playing and being shown are separate states: ReportEnd clears only playing_, so the
 * picture stays until Stop.
 */
#include "platform/video/VideoPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/Painter.h"
#include "platform/render/Raster.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "platform/video/VideoClip.h"

namespace platform {
namespace {

constexpr Color kBackground{1, 1, 1, 1};
constexpr double kEndSlack = 1e-6; // frame times add up in floats

/// The centred part of a w × h picture that fills a screenW × screenH screen at the same aspect.
SDL_Rect CropFor(int w, int h, int screenW, int screenH) {
  // The larger ratio makes the picture cover both sides. For 400 × 300 on 800 × 400 the ratios are
  // 2 and 1.33, so the scale is 2 and the crop is 400 × 200 at (0, 50).
  double scale = std::max(static_cast<double>(screenW) / w, static_cast<double>(screenH) / h);
  int cw = std::clamp(static_cast<int>(std::lround(screenW / scale)), 1, w);
  int ch = std::clamp(static_cast<int>(std::lround(screenH / scale)), 1, h);
  return {(w - cw) / 2, (h - ch) / 2, cw, ch};
}

} // namespace

const TypeInfo& VideoPlayer::StaticType() {
  static const TypeInfo info =
      TypeBuilder<VideoPlayer>("VideoPlayer", &Component::StaticType())
          .Field<&VideoPlayer::url>("url")
          .Field<&VideoPlayer::playOnAwake>("playOnAwake")
          .Field<&VideoPlayer::sortingOrder>("sortingOrder")
          .Field<&VideoPlayer::loopPointReached>("loopPointReached")
          .Op<&VideoPlayer::Play>("Play")
          .Op<&VideoPlayer::Stop>("Stop")
          .Build();
  return info;
}

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Start() {
  // A play begun before Start is left running instead of being restarted.
  if (playOnAwake && !playing_) Play();
}

void VideoPlayer::OnEnable() {
  if (Renderer* r = Renderer::Find()) r->Add(static_cast<Overlay&>(*this));
}

void VideoPlayer::OnDisable() {
  if (Renderer* r = Renderer::Find()) r->Remove(static_cast<Overlay&>(*this));
}

bool VideoPlayer::LoadClip() {
  // A clip is reused while its url stays the same. A failed load leaves clip_ null, so the next
  // Play tries again.
  if (clip_ && clipUrl_ == url.path) return true;
  clip_.reset();
  // The cache is keyed by frame index and size, not by clip, so a picture of the old clip could
  // otherwise be shown for the new one.
  scaled_.reset();
  scaledIndex_ = -1;
  clipUrl_ = url.path;
  Result<std::string> file = Runtime::Current().resources().Resolve(url.path, ".gif");
  if (!file.ok()) {
    Log::Error("video: " + file.error);
    return false;
  }
  Result<std::shared_ptr<VideoClip>> loaded = VideoClip::Load(file.value);
  if (!loaded.ok()) {
    Log::Error(loaded.error);
    return false;
  }
  clip_ = std::move(loaded.value);
  return true;
}

void VideoPlayer::Play() {
  time_ = 0;
  playing_ = false;
  shown_ = false;
  // The game must never wait on a splash that cannot play.
  if (!LoadClip()) return ReportEnd();
  playing_ = true;
  shown_ = true;
}

void VideoPlayer::Stop() {
  playing_ = false;
  shown_ = false;
  time_ = 0;
}

bool VideoPlayer::SkipPressed() const {
  Input* input = Input::Instance();
  if (!input) return false;
  bool pressed = false;
  // Goes through the whole list instead of stopping at the first press, so each new press gets the
  // mark that makes UiPointers pass over it.
  for (Pointer& p : input->mutablePointers()) {
    if (!p.wentDown) continue;
    p.takenByUI = true;
    pressed = true;
  }
  return pressed;
}

void VideoPlayer::Update() {
  if (!playing_) return;
  if (SkipPressed()) return ReportEnd();
  time_ += Time::deltaTime();
  if (time_ + kEndSlack >= clip_->length()) ReportEnd();
}

void VideoPlayer::ReportEnd() {
  playing_ = false;
  // Listeners may replace the scene, this component with it: nothing runs after the report.
  loopPointReached.Invoke();
}

// The returned reference holds until the next call that needs another frame or size, as that
// replaces scaled_.
const Raster& VideoPlayer::ScaledFrame(int index, int width, int height) {
  // Scaling to the full screen is costly and a clip frame usually spans several screen frames, so
  // the result is reused while index and size match.
  if (scaled_ && scaledIndex_ == index && scaled_->width() == width && scaled_->height() == height) return *scaled_;
  SDL_Surface* frame = clip_->Frame(index);
  SDL_Rect crop = CropFor(frame->w, frame->h, width, height);
  // The stretch needs both surfaces in the same 32-bit format, and VideoClip converts its frames
  // to ARGB8888.
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_SoftStretchLinear(frame, &crop, out, nullptr);
  scaled_ = std::make_unique<Raster>(out);
  scaledIndex_ = index;
  return *scaled_;
}

void VideoPlayer::DrawOverlay(Painter& painter) {
  if (!shown_ || !clip_) return;
  int w = painter.width(), h = painter.height();
  painter.FillRect({0, 0, static_cast<float>(w), static_cast<float>(h)}, kBackground);
  painter.Picture(ScaledFrame(clip_->FrameAt(time_), w, h), {0, 0});
}

} // namespace platform
