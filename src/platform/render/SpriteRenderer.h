#pragma once
#include <cstdint>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"
#include "platform/reflect/ValueType.h"
#include "platform/render/Drawable.h"

namespace platform {

class ConfigCheck;

/// A world sprite at its object's position, rotation and scale (a negative scale mirrors).
class SpriteRenderer : public Component, public Drawable {
  TF_COMPONENT(SpriteRenderer)
public:
  ResourcePath sprite;                  ///< .svg or .png below the data folder
  Color color;                          ///< tint, alpha included
  bool flipX = false;                   ///< mirrored about the pivot, left-right
  bool flipY = false;                   ///< mirrored about the pivot, top-bottom
  std::string sortingLayer = "Default"; ///< draw group (Config/SortingLayers.json)
  int sortingOrder = 0;                 ///< order within the group
  float pixelsPerUnit = 128;            ///< sprite pixels per world unit
  Vec2 pivot{0.5f, 0.5f};               ///< the object's position within the sprite, 0..1 from bottom-left

  void SetSprite(std::string_view path) { sprite.path = path; }
  void SetColor(Color c) { color = c; }
  void SetAlpha(float a) { color.a = a; }
  void SetFlipX(bool f) { flipX = f; }
  /// Sprites need a pixel density: none or a negative one is refused when its file loads.
  void CheckConfig(ConfigCheck& check) const;

  void OnEnable() override { Show(); }
  void OnDisable() override { Hide(); }

  const std::string& drawLayer() const override { return sortingLayer; }
  int drawOrder() const override { return sortingOrder; }
  const GameObject* drawObject() const override { return gameObject(); }
  bool WorldBounds(Painter& painter, Rect& out) override;
  void Draw(Painter& painter) override;
  bool boundsFollowTransform() const override { return true; }

private:
  /// Where the sprite lies, worked out again only when its transform chain or its fields change
  /// (culling asks every frame for every sprite).
  struct Placement {
    bool valid = false;
    std::uint64_t version = 0; ///< the largest transform version along the chain of parents
    std::string sprite;
    float pixelsPerUnit = 0;
    Vec2 pivot;
    bool flipX = false, flipY = false;
    bool drawn = false; ///< there is art and it has an area
    Rect world;         ///< unrotated
    bool mirrorX = false, mirrorY = false;
    float angle = 0; ///< degrees about z
    Rect bounds;     ///< holds the rotated sprite
  };
  const Placement& Place(Painter& painter);

  Placement placement_;
};

} // namespace platform
