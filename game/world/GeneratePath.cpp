/*
 * Gathers world-space way points, converts them into the owner's local space and hands them as one
 * closed Bezier path to the PathCreator beside it. The points come from the hand-placed list if it
 * has entries, otherwise from a walk over the road root's children, out on one side and back on
 * the other. The order in which points are added is the direction of travel, so the two passes
 * must stay in opposite order.
 */
#include "game/world/GeneratePath.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/path/PathCreator.h"

namespace holm {

namespace {

// Collects world points converted into the local space of the path's object.
class LocalPoints {
 public:
  explicit LocalPoints(const Transform& owner) : _toLocal(owner.worldToLocalMatrix()) {}
  // The fourth component is 1 so that the matrix's translation applies as well as its rotation and
  // scale.
  void Add(const Vec3& world) { _points.emplace_back(_toLocal * Vec4(world, 1.f)); }
  std::vector<Vec3> Take() { return std::move(_points); }

 private:
  Mat4 _toLocal;
  std::vector<Vec3> _points;
};

}  // namespace

void GeneratePath::Describe(ComponentTypeBuilder<GeneratePath>& t) {
  t.Field("rootPlane", &GeneratePath::rootPlane).Field("laneType", &GeneratePath::laneType);
  t.Field("customWayPoint", &GeneratePath::customWayPoint);
}

// Numbered lanes lie 4 units apart starting at 2.7, so Lane3 gives 2.7 + 2 * 4 = 10.7.
float GeneratePath::WayPointOffset(LaneType laneType) {
  switch (laneType) {
    case LaneType::LaneCenter:
      return 0.1f;
    case LaneType::Lane1:
      return 2.7f;
    case LaneType::Lane2:
      return 6.7f;
    case LaneType::Lane3:
      return 10.7f;
    case LaneType::Lane4:
      return 14.7f;
  }
  return 0.f;
}

BezierPath GeneratePath::MakeLoopPath(std::vector<Vec3> points) {
  BezierPath path(std::move(points), true);
  path.SetGlobalNormalsAngle(90.f);
  return path;
}

GameObject* GeneratePath::RootPlane() {
  if (!rootPlane) rootPlane = GameObject::Find("Plane");
  return rootPlane.Get();
}

std::vector<Vec3> GeneratePath::GetWayPointList() {
  GameObject* root = RootPlane();
  if (!root) {
    Log::Once("GeneratePath-no-root", "GeneratePath: no road root \"Plane\"; the path stays empty");
    return {};
  }
  const float offset = WayPointOffset(laneType);
  LocalPoints points(transform());
  const std::vector<Transform*>& pieces = root->transform().children();
  for (Transform* piece : pieces) {
    // Each piece gives its own origin first and then its pathPosition children in order; a piece
    // without that child still gives one point.
    points.Add(piece->position() + piece->right() * offset);
    if (Transform* along = piece->Find("pathPosition"))
      for (Transform* q : along->children()) points.Add(q->position() + q->right() * offset);
  }
  // Back along the other side; the first and last pieces are not visited, the loop closes itself.
  for (int i = static_cast<int>(pieces.size()) - 2; i >= 1; --i) {
    // With four pieces this visits index 2 and then 1. Subtracting the right vector mirrors the
    // lane to the other side, and the inner points run in reverse to match the direction.
    Transform* piece = pieces[i];
    if (Transform* end = piece->Find("endPosition")) points.Add(end->position() - end->right() * offset);
    if (Transform* along = piece->Find("pathPosition"))
      for (auto q = along->children().rbegin(); q != along->children().rend(); ++q)
        points.Add((*q)->position() - (*q)->right() * offset);
  }
  return points.Take();
}

std::vector<Vec3> GeneratePath::CustomWayPointList() const {
  LocalPoints points(transform());
  // Hand-placed points are taken where they stand, without a lane offset; entries whose handle is
  // empty are skipped.
  for (const Handle<Transform>& wayPoint : customWayPoint)
    if (Transform* t = wayPoint.Get()) points.Add(t->position());
  return points.Take();
}

void GeneratePath::OnGeneratePath() {
  auto* holder = GetComponent<PathCreator>();
  if (!holder) {
    Log::Warn("{}: GeneratePath has no PathCreator to hold its path", transform().PathName());
    return;
  }
  holder->SetBezierPath(MakeLoopPath(customWayPoint.empty() ? GetWayPointList() : CustomWayPointList()));
}

}  // namespace holm
