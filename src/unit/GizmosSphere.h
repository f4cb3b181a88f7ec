#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/render/Drawable.h"

/// A marker disc at its object's position, drawn only in debug builds (spawn points, exits).
class GizmosSphere : public platform::Component, public platform::Drawable {
  TF_COMPONENT(GizmosSphere)
public:
  platform::Color color{1, 0.92f, 0.016f, 1}; ///< disc colour
  float size = 0.2f;                          ///< radius in world units

  void Start() override;
  void OnEnable() override { Show(); }
  void OnDisable() override { Hide(); }

  const std::string& drawLayer() const override;
  int drawOrder() const override { return 0; }
  const platform::GameObject* drawObject() const override { return gameObject(); }
  bool WorldBounds(platform::Painter& painter, platform::Rect& out) override;
  void Draw(platform::Painter& painter) override;

private:
  bool debug_ = false; ///< the build's debug flag, read at start
};
