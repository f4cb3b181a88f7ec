#pragma once
#include <optional>
#include <string>

#include "platform/render/Picture.h"

namespace platform {
class Camera;
class GameObject;
} // namespace platform

/// Snapshots of a camera's view and greyed-out interface parts.
class UtilPictures {
public:
  /// The camera's view rendered once at half the screen's size, as an RGB picture; none without a camera.
  static std::optional<platform::Picture> GetCamViewTex(const platform::Camera* cam);
  /// Writes the picture as a PNG (created or replaced); nothing without a picture or a path.
  static void SaveTexToPng(const platform::Picture* tex, const std::string& pngPath);
  /// Every image and text of `go` and its descendants, inactive ones too, grey or normal.
  static void SetGreyWithChildren(platform::GameObject* go, bool changeGrey);
  /// Only `go`'s own image and text, grey or normal.
  static void SetGrey(platform::GameObject* go, bool changeGrey);
};
