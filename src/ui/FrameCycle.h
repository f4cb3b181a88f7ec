#pragma once
#include <vector>

#include "platform/object/Component.h"
#include "platform/reflect/ValueType.h"

/// Endless frame-by-frame animation: shows each of `sprites` for `rate` seconds, in turn, on
/// whatever picture the derived type draws (a UI image, a world sprite).
class FrameCycle : public platform::Component {
  TF_COMPONENT(FrameCycle)
public:
  std::vector<platform::ResourcePath> sprites; ///< the frames, in order
  float rate = 0.5f;                           ///< seconds per frame
  int curIndex = 0;                            ///< the next frame

  ~FrameCycle() override = 0;

  void Start() override;
  /// Shows the next frame and schedules itself again.
  void SetImageAnimation();

protected:
  /// Finds the picture on this object; false without one.
  virtual bool FindPicture() = 0;
  /// Puts `frame` on the picture; false when the picture is gone.
  virtual bool ShowFrame(const platform::ResourcePath& frame) = 0;
};
