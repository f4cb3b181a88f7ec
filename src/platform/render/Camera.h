#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/reflect/ValueType.h"
#include "platform/render/Picture.h"

namespace platform {

/// An orthographic camera looking down -z at its object's x/y.
/// Screen points are pixels with the origin at the bottom-left, y up; viewport points are 0..1.
class Camera : public Component {
  TF_COMPONENT(Camera)
public:
  float orthographicSize = 5;                      ///< half the visible height in world units
  Color backgroundColor{0.56f, 0.83f, 1.0f, 1.0f}; ///< clear colour behind the world
  bool isMain = true;                              ///< the camera returned by `main()`
  LayerMask cullingMask{~0u};                      ///< layers it draws
  int depth = 0;                                   ///< cameras draw in increasing depth

  /// The first enabled camera marked `isMain`, or null.
  static Camera* main();
  /// Every enabled camera, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();
  float aspect() const;
  /// Visible width and height in world units.
  float viewWidth() const { return orthographicSize * 2 * aspect(); }
  float viewHeight() const { return orthographicSize * 2; }
  Vec3 WorldToScreenPoint(Vec3 world) const;
  /// `screen.z` is the distance in front of the camera; the result lies at camera z + that distance.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  /// Renders this camera's view into a PNG file of the given size; false on failure.
  bool RenderToFile(const std::string& pngFile, int width, int height) const;
  /// Renders this camera's view into a picture of the given size; none on failure.
  std::optional<Picture> RenderToImage(int width, int height) const;

  void OnEnable() override;
  void OnDisable() override;
};

} // namespace platform
