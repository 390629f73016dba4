/*
 * Generates the faces of simple solids and of strips along polylines, and feeds them to a
 * MeshBuilder. The shapes state only corners and a facing; the builder settles the winding, so
 * corner loops here may run either way round. Negative sizes are taken as positive and segment
 * counts are clamped. Nothing is cleared or built here, so several shapes can be added to one
 * builder before its Build call.
 */
#include "engine/render/MeshPrimitives.h"

#include <algorithm>
#include <cmath>

namespace holm {

namespace {
Vec3 Abs(const Vec3& v) { return glm::abs(v); }

// Grid coordinates across one axis of a rounded box: `segments` steps over each rounded rim and
// one step across the flat middle.
std::vector<float> RoundedAxis(float half, float radius, int segments) {
  // Half 1, radius 0.25 and 2 segments give -1, -0.875, -0.75, 0.75, 0.875, 1. When the radius
  // fills the half-size there is no flat middle, and its point is left out because it would repeat
  // the centre.
  std::vector<float> t;
  for (int k = 0; k <= segments; ++k) t.push_back(-half + radius * k / segments);
  if (half - radius > 1e-5f) t.push_back(half - radius);
  for (int k = 1; k <= segments; ++k) t.push_back(half - radius + radius * k / segments);
  return t;
}
}  // namespace

void MeshPrimitives::Box(MeshBuilder& b, const Vec3& size) {
  const Vec3 h = Abs(size) * 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (int sign = -1; sign <= 1; sign += 2) {
      Vec3 n(0);
      n[axis] = static_cast<float>(sign);
      // The other two axes in cyclic order. The loop runs the same way for both signs, so one face
      // of each pair relies on the builder to turn it.
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      auto corner = [&](float su, float sv) {
        Vec3 p = n * h;
        p[u] = su * h[u];
        p[v] = sv * h[v];
        return p;
      };
      b.AddQuad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1), n);
    }
}

void MeshPrimitives::RoundedBox(MeshBuilder& b, const Vec3& size, float radius, int segments) {
  const Vec3 h = Abs(size) * 0.5f;
  // A negative radius becomes 0 and ends as a plain box; a large one stops at the smallest
  // half-size, so size (2, 1, 4) allows at most 0.5.
  radius = std::clamp(radius, 0.f, std::min({h.x, h.y, h.z}));
  segments = std::clamp(segments, 1, kMaxSegments);
  if (radius <= 1e-5f) return Box(b, size);
  const Vec3 inner = h - Vec3(radius);
  // Each face is a grid on the box surface, pushed out onto the rounded shell.
  auto shell = [&](Vec3 p) {
    // The nearest point of the inner box is the centre of the rounding; the result lies one radius
    // away from it. With half-size 1 and radius 0.25, the corner (1, 1, 1) moves to about 0.894 on
    // each axis, while points on the flat middle stay put.
    const Vec3 core = glm::clamp(p, -inner, inner);
    const Vec3 d = p - core;
    const float len = glm::length(d);
    return len > 1e-6f ? core + d / len * radius : p;
  };
  for (int axis = 0; axis < 3; ++axis)
    for (int sign = -1; sign <= 1; sign += 2) {
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const std::vector<float> us = RoundedAxis(h[u], radius, segments);
      const std::vector<float> vs = RoundedAxis(h[v], radius, segments);
      auto point = [&](size_t i, size_t j) {
        Vec3 p(0);
        p[axis] = sign * h[axis];
        p[u] = us[i];
        p[v] = vs[j];
        return shell(p);
      };
      // Each grid cell is one flat facet facing its own mean direction: the low-poly look, and
      // four shared corners instead of six.
      for (size_t i = 0; i + 1 < us.size(); ++i)
        for (size_t j = 0; j + 1 < vs.size(); ++j) {
          const Vec3 a = point(i, j), bb = point(i + 1, j), c = point(i + 1, j + 1), d = point(i, j + 1);
          // The cross product of the diagonals still gives a normal when two corners meet. Its
          // sign varies from face to face, so the facet's centre, seen from the middle of the box,
          // decides which way is out.
          const Vec3 facing = glm::cross(c - a, d - bb);
          const Vec3 outward = (a + bb + c + d) * 0.25f;
          if (glm::length(facing) < 1e-9f) continue;
          b.AddQuad(a, bb, c, d, glm::dot(facing, outward) >= 0 ? facing : -facing);
        }
    }
}

void MeshPrimitives::Cylinder(MeshBuilder& b, float radius, float height, int segments) {
  segments = std::clamp(segments, 3, kMaxSegments);
  radius = std::abs(radius);
  const float y = std::abs(height) * 0.5f;
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
    const Vec3 p0(std::cos(a0) * radius, 0, std::sin(a0) * radius);
    const Vec3 p1(std::cos(a1) * radius, 0, std::sin(a1) * radius);
    const float mid = (a0 + a1) * 0.5f;
    // Each side facet looks along its middle angle: with 4 segments the first spans 0 to 90
    // degrees and faces 45.
    const Vec3 side(std::cos(mid), 0, std::sin(mid));
    const float u0 = static_cast<float>(i) / segments, u1 = static_cast<float>(i + 1) / segments;
    b.AddQuad(p0 + Vec3(0, -y, 0), p1 + Vec3(0, -y, 0), p1 + Vec3(0, y, 0), p0 + Vec3(0, y, 0), side, {u0, 0}, {u1, 0},
              {u1, 1}, {u0, 1});
    // The caps are fans around the axis, one triangle per segment; they pass no texture
    // coordinates, so each corner gets (0, 0).
    b.AddTriangle(Vec3(0, y, 0), p0 + Vec3(0, y, 0), p1 + Vec3(0, y, 0), Vec3(0, 1, 0));
    b.AddTriangle(Vec3(0, -y, 0), p0 + Vec3(0, -y, 0), p1 + Vec3(0, -y, 0), Vec3(0, -1, 0));
  }
}

void MeshPrimitives::Plane(MeshBuilder& b, const Vec2& size) {
  const float x = std::abs(size.x) * 0.5f, z = std::abs(size.y) * 0.5f;
  b.AddQuad(Vec3(-x, 0, -z), Vec3(x, 0, -z), Vec3(x, 0, z), Vec3(-x, 0, z), Vec3(0, 1, 0));
}

void MeshPrimitives::Strip(MeshBuilder& b, const std::vector<Vec3>& input, const StripOptions& o) {
  // Repeated points give no direction; drop them.
  std::vector<Vec3> points;
  for (const Vec3& p : input)
    if (Math::IsFinite(p) && (points.empty() || glm::distance(points.back(), p) > 1e-4f)) points.push_back(p);
  const bool closed = o.closed && points.size() > 2;
  // The loop closes itself, so a last point that repeats the first would add a segment without
  // length.
  if (closed && glm::distance(points.front(), points.back()) < 1e-4f) points.pop_back();
  if (points.size() < 2) return;
  const size_t n = points.size();
  const float half = std::abs(o.width) * 0.5f;
  const float uvLength = o.uvLength > 1e-4f ? o.uvLength : 1.f;

  // Headings ignore height, so the strip stays level from side to side on a slope; a vertical step
  // falls back to +z.
  auto flatDir = [](const Vec3& from, const Vec3& to) {
    Vec3 d(to.x - from.x, 0, to.z - from.z);
    const float l = glm::length(d);
    return l > 1e-6f ? d / l : Vec3(0, 0, 1);
  };
  // Right of a heading in this left-handed space: forward +z has right +x.
  auto rightOf = [](const Vec3& d) { return Vec3(d.z, 0, -d.x); };

  // Mitred edge offsets at every point, capped so sharp turns do not spike.
  std::vector<Vec3> offsets(n);
  for (size_t i = 0; i < n; ++i) {
    const bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
    const Vec3 prev = hasPrev ? flatDir(points[(i + n - 1) % n], points[i]) : Vec3(0);
    const Vec3 next = hasNext ? flatDir(points[i], points[(i + 1) % n]) : Vec3(0);
    // An open end borrows the direction of its only segment, which cuts it off square.
    const Vec3 rPrev = hasPrev ? rightOf(prev) : rightOf(next);
    const Vec3 rNext = hasNext ? rightOf(next) : rPrev;
    Vec3 miter = rPrev + rNext;
    const float l = glm::length(miter);
    miter = l > 1e-6f ? miter / l : rNext;
    // Dividing by the cosine of half the turn keeps the width constant through a bend: width 2 and
    // a 90 degree turn give an offset of about 1.414. The floor of 0.25 limits it to four
    // half-widths.
    const float cosHalf = std::max(glm::dot(miter, rNext), 0.25f);
    offsets[i] = miter * (half / cosHalf);
  }

  const Vec3 up(0, 1, 0);
  const Vec3 lift(0, std::abs(o.thickness), 0);
  // Length run so far, carried over so the texture does not restart at each point: with uvLength
  // 4, segments of 6 and 2 cover v 0 to 1.5 and 1.5 to 2.
  float distance = 0;
  const size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    const size_t j = (i + 1) % n;
    const float next = distance + glm::distance(points[i], points[j]);
    const Vec3 li = points[i] - offsets[i] + lift, ri = points[i] + offsets[i] + lift;
    const Vec3 lj = points[j] - offsets[j] + lift, rj = points[j] + offsets[j] + lift;
    const float v0 = distance / uvLength, v1 = next / uvLength;
    b.AddQuad(li, ri, rj, lj, up, {0, v0}, {1, v0}, {1, v1}, {0, v1});
    if (o.thickness > 0) {
      const Vec3 side = rightOf(flatDir(points[i], points[j]));
      b.AddQuad(ri, ri - lift, rj - lift, rj, side, {0, v0}, {1, v0}, {1, v1}, {0, v1});
      b.AddQuad(li, li - lift, lj - lift, lj, -side, {0, v0}, {1, v0}, {1, v1}, {0, v1});
    }
    distance = next;
  }
  // An open band needs its two ends shut; in a closed one these walls would lie inside it.
  if (o.thickness > 0 && !closed) {
    const Vec3 startDir = flatDir(points[0], points[1]);
    const Vec3 endDir = flatDir(points[n - 2], points[n - 1]);
    const Vec3 s = points[0], e = points[n - 1];
    b.AddQuad(s - offsets[0], s + offsets[0], s + offsets[0] + lift, s - offsets[0] + lift, -startDir);
    b.AddQuad(e - offsets[n - 1], e + offsets[n - 1], e + offsets[n - 1] + lift, e - offsets[n - 1] + lift, endDir);
  }
}

}  // namespace holm
