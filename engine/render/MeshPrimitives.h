#pragma once
// Procedural shapes, all centred on the builder's origin and flat-shaded: boxes, rounded boxes,
// cylinders, planes, and strips along polylines (roads, lane lines, kerbs).
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace holm {

struct StripOptions {
  float width = 1;
  // Above zero the strip becomes a solid band this tall (kerbs) with side walls; zero is a flat ribbon.
  float thickness = 0;
  // Texture v advances by 1 every this many units along the strip.
  float uvLength = 1;
  bool closed = false;
};

class MeshPrimitives {
 public:
  static void Box(MeshBuilder& b, const Vec3& size);
  // A box whose edges and corners are rounded with `radius` in `segments` steps.
  static void RoundedBox(MeshBuilder& b, const Vec3& size, float radius, int segments);
  // Upright cylinder (axis +y) of the given height, centred.
  static void Cylinder(MeshBuilder& b, float radius, float height, int segments);
  // Flat, facing +y, size.x along x and size.y along z.
  static void Plane(MeshBuilder& b, const Vec2& size);
  // A band along `points` (y taken from the points), facing up; the polyline's right side is +width/2.
  static void Strip(MeshBuilder& b, const std::vector<Vec3>& points, const StripOptions& options);

  static constexpr int kMaxSegments = 64;
};

}  // namespace holm
