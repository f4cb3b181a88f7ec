#pragma once
#include "platform/reflect/EnumNames.h"
#include "platform/reflect/ValueType.h"
#include "platform/ui/Graphic.h"

namespace platform {

/// How an image fills its rectangle.
enum class ImageType { Simple, Sliced };

template <>
struct EnumNames<ImageType> {
  static constexpr EnumEntry entries[] = {{"Simple", 0}, {"Sliced", 1}};
};

/// A sprite (or, without one, a plain colour) in a UI rectangle.
class Image : public Graphic {
  TF_COMPONENT(Image)
public:
  ResourcePath sprite;                ///< .svg or .png below the data folder; empty: a filled rectangle
  ImageType type = ImageType::Simple; ///< Sliced keeps `border` unstretched (panels)
  float border = 0;                   ///< sprite pixels kept at each edge when sliced
  bool preserveAspect = false;        ///< fits the sprite inside the rectangle without distortion

  void SetSprite(std::string_view path) { sprite.path = path; }
  /// Sizes the rectangle to the sprite's pixels (one canvas unit per sprite pixel).
  void SetNativeSize();
  void DrawGraphic(Painter& painter, float groupAlpha) override;
};

} // namespace platform
