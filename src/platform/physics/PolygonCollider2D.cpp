/*
 * Turns a point outline into convex pieces for the physics world. Shapes applies the offset, makes
 * the winding counter-clockwise and then either passes the ring on whole or has Triangulate cut it
 * up. Both IsConvex and the ear test rest on the sign of Cross.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/TypeInfo.h"

namespace platform {

const TypeInfo& PolygonCollider2D::StaticType() {
  static const TypeInfo info =
      TypeBuilder<PolygonCollider2D>("PolygonCollider2D", &Collider2D::StaticType())
          .Field<&PolygonCollider2D::points>("points")
          .Build();
  return info;
}

namespace {
constexpr size_t kMaxConvexPoints = 8;

// Positive when o, a, b turn left: (0, 0), (1, 0), (0, 1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool IsConvex(const std::vector<Vec2>& pts) {
  bool pos = false, neg = false;
  for (size_t i = 0; i < pts.size(); ++i) {
    float c = Cross(pts[i], pts[(i + 1) % pts.size()], pts[(i + 2) % pts.size()]);
    // Zero turns set neither flag, so points along a straight edge do not make an outline concave.
    pos |= c > 0;
    neg |= c < 0;
  }
  return !(pos && neg);
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

/// Ear clipping of a counter-clockwise outline.
void Triangulate(std::vector<Vec2> ring, std::vector<ColliderShape>& out) {
  // Bounds the loop when no corner can be clipped: a 9-point ring gets at most 81 passes.
  size_t guard = ring.size() * ring.size();
  while (ring.size() > 3 && guard-- > 0) {
    size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
      Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
      if (Cross(a, b, c) <= 0) continue;
      bool blocked = false;
      for (size_t k = 0; k < n && !blocked; ++k)
        if (k != i && k != (i + 1) % n && k != (i + n - 1) % n) blocked = InTriangle(ring[k], a, b, c);
      if (blocked) continue;
      out.push_back(ColliderShape::Polygon({a, b, c}));
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      // The ring has shrunk and n is stale, so the search starts over.
      break;
    }
  }
  if (ring.size() == 3) out.push_back(ColliderShape::Polygon(ring));
}
} // namespace

std::vector<Vec2> PolygonCollider2D::worldPoints() const {
  std::vector<Vec2> out;
  out.reserve(points.size());
  for (Vec2 p : points) out.push_back(gameObject()->TransformPoint(p + offset).xy());
  return out;
}

void PolygonCollider2D::Shapes(std::vector<ColliderShape>& out) const {
  if (points.size() < 3) return;
  std::vector<Vec2> ring;
  for (Vec2 p : points) ring.push_back(p + offset);
  float area = 0;
  // Sums to twice the signed area: 2 for a counter-clockwise unit square, -2 for a clockwise one,
  // which is then reversed.
  for (size_t i = 0; i < ring.size(); ++i) area += Cross({}, ring[i], ring[(i + 1) % ring.size()]);
  if (area < 0) std::reverse(ring.begin(), ring.end());
  if (ring.size() <= kMaxConvexPoints && IsConvex(ring)) {
    out.push_back(ColliderShape::Polygon(std::move(ring)));
    return;
  }
  Triangulate(std::move(ring), out);
}

} // namespace platform
