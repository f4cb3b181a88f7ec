#pragma once
#include <string>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/reflect/ValueType.h"

/// Backdrop pieces of one kind (hills, trees, sky clouds) as one row: each place becomes a
/// child sprite when the row is created, so a level lists its scenery in a line per kind.
class SceneryRow : public platform::Component {
  TF_COMPONENT(SceneryRow)
public:
  std::vector<platform::ResourcePath> sprites; ///< the pieces' art, used in turn
  platform::Vec2 pivot{0.5f, 0.5f};            ///< where a place is within its sprite, 0..1 from bottom-left
  std::string sortingLayer = "Background";     ///< draw group of every piece
  int sortingOrder = 0;                        ///< order of every piece within the group
  std::vector<platform::Vec3> places;          ///< x, y (from the row's object) and scale of each piece

  void Awake() override;
  /// Refuses configured values the type cannot work with (run when its file loads).
  void CheckConfig(platform::ConfigCheck& check) const;
};
