#pragma once
#include <string>

#include "platform/render/Rect.h"
#include "platform/render/TextAnchor.h"
#include "platform/ui/Graphic.h"

namespace platform {

/// UTF-8 text (CJK included) in a UI rectangle.
class Text : public Graphic {
  TF_COMPONENT(Text)
public:
  std::string text;                             ///< "\n" breaks lines
  int fontSize = 28;                            ///< canvas units
  TextAnchor alignment = TextAnchor::UpperLeft; ///< placement inside the rectangle
  bool wrap = true;                             ///< breaks lines at the rectangle's width
  bool bestFit = false;                         ///< picks the largest size in min..max that fits
  int minSize = 10;                             ///< smallest best-fit size
  int maxSize = 40;                             ///< largest best-fit size

  Text() { color = {0.169f, 0.176f, 0.259f, 1}; }
  void SetText(std::string_view t) { text = t; }
  void DrawGraphic(Painter& painter, float groupAlpha) override;

private:
  int FittedSize(Painter& painter, const Rect& box, float scale);
};

} // namespace platform
