#pragma once
// The shipped assets mounted in a world with physics, and the reference line of every road-piece
// kind: straights, curves (turn and radius) and S-bends (sideways shift over a length).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/launch/App.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/stage/StageComponents.h"
#include "game/world/WorldComponents.h"
#include "tests/support/ShippedAssets.h"

namespace holm::contenttest {

inline const std::vector<int> kLevels{2, 3, 4};

// Asphalt half-width, the pavement's outer edge, and the surface heights of a road piece.
inline float HalfWidth(int level) { return 4.f * level + 0.7f; }
inline float PavementEdge(int level) { return HalfWidth(level) + 3.3f; }
constexpr float kKerbTop = 0.16f, kPavementTop = 0.14f, kGrass = -0.03f;

struct Pose {
  Vec3 position{0};
  float yaw = 0;  // degrees, 0 looks along +z, positive turns toward +x
};

struct PieceShape {
  enum Type { Straight, Curve, SBend };
  std::string kind;
  Type type = Straight;
  float length = 0;  // straights and S-bends: forward length
  float turn = 0;    // curves: degrees, positive to the right
  float radius = 0;  // curves
  float shift = 0;   // S-bends: sideways, positive to the right

  static PieceShape Line(std::string kind, float length) { return {std::move(kind), Straight, length}; }
  static PieceShape Bend(std::string kind, float turn, float radius) {
    return {std::move(kind), Curve, 0, turn, radius};
  }
  static PieceShape S(std::string kind, float shift, float length) {
    return {std::move(kind), SBend, length, 0, 0, shift};
  }

  bool curved() const { return type != Straight; }

  // Half the S-bend's turn, and the radius of its two arcs.
  float sHalfTurn() const { return 2 * std::atan(std::abs(shift) / length); }
  float sRadius() const { return length / 2 / std::sin(sHalfTurn()); }
  float pathLength() const {
    if (type == Straight) return length;
    if (type == Curve) return std::abs(turn) * kPi / 180 * radius;
    return 2 * sHalfTurn() * sRadius();
  }

  // A point of the reference line, `s` along it.
  Pose At(float s) const {
    if (type == Straight) return {{0, 0, s}, 0};
    if (type == Curve) return Arc({0, 0, 0}, 0, turn > 0 ? 1.f : -1.f, radius, s);
    const float side = shift > 0 ? 1.f : -1.f, half = pathLength() / 2;
    if (s <= half) return Arc({0, 0, 0}, 0, side, sRadius(), s);
    const Pose middle = Arc({0, 0, 0}, 0, side, sRadius(), half);
    return Arc(middle.position, middle.yaw, -side, sRadius(), s - half);
  }
  Pose End() const { return At(pathLength()); }

  // Least distance from `p` to the reference line, by dense sampling.
  float DistanceTo(const Vec3& p) const {
    const float total = pathLength();
    float best = 1e9f;
    for (int k = 0; k <= 4000; ++k) {
      const Vec3 q = At(total * k / 4000.f).position;
      best = std::min(best, std::hypot(q.x - p.x, q.z - p.z));
    }
    return best;
  }

 private:
  static Pose Arc(const Vec3& start, float yaw, float side, float radius, float s) {
    const float a = yaw * kPi / 180;
    const Vec3 right(std::cos(a), 0, -std::sin(a));
    const Vec3 centre = start + right * (radius * side);
    const float b = a + side * s / radius;
    const Vec3 nowRight(std::cos(b), 0, -std::sin(b));
    return {centre - nowRight * (radius * side), b * 180 / kPi};
  }
};

// The kinds and their geometry as the content guide sets them.
inline std::vector<PieceShape> PieceShapes() {
  using P = PieceShape;
  return {P::Line("_A1", 20),      P::Line("_A1_S", 20),   P::Line("_A2", 40),      P::Line("_A2_S", 40),
          P::Line("_A3", 40),      P::Line("_A4", 80),     P::Bend("_B1", -45, 40), P::Bend("_B2", 45, 40),
          P::Bend("_B3", -90, 30), P::Bend("_B4", 90, 30), P::Line("_C1", 40),      P::Line("_C2", 40),
          P::Line("_C3", 20),      P::Line("_D1", 40),     P::Line("_D2", 40),      P::Line("_D3", 40),
          P::Line("_D4", 40),      P::S("_F1_L", -8, 40),  P::S("_F1_R", 8, 40)};
}

inline const PieceShape& ShapeOf(const std::string& kind) {
  static const std::vector<PieceShape> shapes = PieceShapes();
  for (const PieceShape& s : shapes)
    if (s.kind == kind) return s;
  ADD_FAILURE() << "no shape for kind " << kind;
  return shapes.front();
}

// Degrees from a to b, folded into [-180, 180).
inline float YawDifference(float a, float b) {
  float d = std::fmod(b - a + 540.f, 360.f);
  return d < 0 ? d + 180.f : d - 180.f;
}

class ContentTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    App::RegisterEngineComponents();
    RegisterWorldComponents();
    RegisterStageComponents();
    test::MountShippedAssets();
  }

 protected:
  // A fresh read of the template, copied to the origin; `problems` gets every line logged meanwhile.
  GameObject* Place(const std::string& path, std::vector<std::string>& problems) {
    LogCapture log;
    std::shared_ptr<Template> source = Template::LoadUncached(path);
    GameObject* copy = source ? TemplateInstantiator::Instantiate(*source, nullptr) : nullptr;
    problems = log.Lines();
    if (!copy) problems.push_back(path + " did not load");
    return copy;
  }

  // The highest surface of `ground` straight below (x, z), or nullopt where it has none.
  static std::optional<float> SurfaceBelow(const GameObject& ground, float x, float z) {
    std::optional<float> top;
    for (const RaycastHit& hit : Physics::RaycastAll({x, 50, z}, {0, -1, 0}, 100))
      if (&hit.collider->gameObject() == &ground && (!top || hit.point.y > *top)) top = hit.point.y;
    return top;
  }

  static Vec3 Offset(const Pose& pose, float lateral) {
    const float a = pose.yaw * kPi / 180;
    return pose.position + Vec3(std::cos(a), 0, -std::sin(a)) * lateral;
  }

  Engine engine;
  PhysicsSystem physics{engine};
};

}  // namespace holm::contenttest
