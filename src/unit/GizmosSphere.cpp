/*
 * Draws a disc of fixed world size at the object's position. Start copies the debug flag, and
 * WorldBounds reports no bounds while that copy is false, as it is before Start.
 */
#include "unit/GizmosSphere.h"

#include "core/Main.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/Painter.h"

const platform::TypeInfo& GizmosSphere::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<GizmosSphere>("GizmosSphere", &Component::StaticType())
          .Field<&GizmosSphere::color>("color")
          .Field<&GizmosSphere::size>("size")
          .Build();
  return info;
}

void GizmosSphere::Start() { debug_ = Main::Instance()->isDebug; }

const std::string& GizmosSphere::drawLayer() const {
  static const std::string layer = "Effect";
  return layer;
}

bool GizmosSphere::WorldBounds(platform::Painter&, platform::Rect& out) {
  if (!debug_) return false;
  platform::Vec3 p = gameObject()->position();
  // The square round the disc: at (3, 1) with size 0.2 it starts at (2.8, 0.8) and measures 0.4
  // each way.
  out = {p.x - size, p.y - size, size * 2, size * 2};
  return true;
}

void GizmosSphere::Draw(platform::Painter& painter) {
  platform::Vec3 p = gameObject()->position();
  const platform::WorldView& view = painter.view();
  // The radius is scaled from world units to pixels, so the disc grows with the zoom.
  painter.Disc(view.ToScreen({p.x, p.y}), size * view.pixelsPerUnit, color);
}
