#pragma once
#include <memory>
#include <string>

#include "platform/event/VoidEvent.h"
#include "platform/object/Component.h"
#include "platform/reflect/ValueType.h"
#include "platform/render/Overlay.h"

namespace platform {

class Raster;
class VideoClip;

/// Plays a clip (an animated GIF) full-screen over the world and the UI, on a white background,
/// scaled to fill the screen keeping its aspect (the overflow is cropped), timed in game time.
/// Any pointer going down skips it. The end, reached or skipped, is reported once per play;
/// the last frame stays on the screen until Stop.
class VideoPlayer : public Component, public Overlay {
  TF_COMPONENT(VideoPlayer)
public:
  ResourcePath url;           ///< the clip without extension ("Video/TrickfallLogo" → .gif)
  bool playOnAwake = true;    ///< plays when the component starts
  int sortingOrder = 20000;   ///< overlay order: over UI canvases, under the host's toasts
  VoidEvent loopPointReached; ///< the clip ended or was skipped (also at once when it cannot be loaded)

  VideoPlayer();
  ~VideoPlayer() override;

  /// Plays the clip of `url` from its start.
  void Play();
  /// Stops and takes the picture off the screen; reports nothing.
  void Stop();
  bool isPlaying() const { return playing_; }
  /// Seconds played of the current clip.
  double time() const { return time_; }
  /// The loaded clip, or null before the first play or when it could not be loaded.
  const VideoClip* clip() const { return clip_.get(); }

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  int overlayOrder() const override { return sortingOrder; }
  void DrawOverlay(Painter& painter) override;

private:
  bool LoadClip();
  bool SkipPressed() const;
  void ReportEnd();
  const Raster& ScaledFrame(int index, int width, int height);

  std::shared_ptr<VideoClip> clip_;
  std::string clipUrl_; ///< the url `clip_` was loaded from
  bool playing_ = false;
  bool shown_ = false;
  double time_ = 0;
  std::unique_ptr<Raster> scaled_; ///< the shown frame at screen size
  int scaledIndex_ = -1;
};

} // namespace platform
