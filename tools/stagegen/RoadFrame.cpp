/*
 * Turns a distance along the road's reference path and a lane into a position and a yaw. The
 * constructor finds the anchor of the last outward point and measures how far along the path it
 * lies; At refuses distances beyond that. Without a path or enough anchors, that length stays 0.
 */
#include "RoadFrame.h"

#include <cmath>

#include "engine/path/PathCreator.h"
#include "engine/scene/GameObject.h"

namespace holm {

namespace {

// The loop's way out runs through every piece's start and its "pathPosition" children.
int OutwardPointCount(const Transform& plane) {
  // A piece with three "pathPosition" children adds 4 points.
  int count = 0;
  for (const Transform* piece : plane.children()) {
    ++count;
    if (const Transform* points = piece->Find("pathPosition")) count += points->childCount();
  }
  return count;
}

const VertexPath& RoadPath(const Transform& plane) {
  // Static because RoadFrame keeps a reference to the path it is given.
  static const VertexPath empty;
  const auto* holder = plane.gameObject().GetComponent<PathCreator>();
  return holder ? holder->path() : empty;
}

}  // namespace

RoadFrame::RoadFrame(const Transform& plane) : _path(RoadPath(plane)) {
  const auto* holder = plane.gameObject().GetComponent<PathCreator>();
  const int last = OutwardPointCount(plane) - 1;
  if (!holder || last < 0 || last >= holder->bezierPath().NumAnchorPoints() || _path.NumPoints() == 0) return;
  _drivableLength = _path.GetClosestDistanceAlongPath(plane.TransformPoint(holder->bezierPath().GetAnchorPoint(last)));
}

float RoadFrame::LaneOffset(int lane) { return lane <= 0 ? 0.1f : 4.f * static_cast<float>(lane) - 1.3f; }

float RoadFrame::length() const { return _path.length(); }

std::optional<RoadPlacement> RoadFrame::At(float distance, int lane, float side, bool against) const {
  if (distance < 0 || distance > _drivableLength) return std::nullopt;
  const Vec3 onPath = _path.GetPointAtDistance(distance);
  Vec3 direction = _path.GetDirectionAtDistance(distance);
  // Flattened before normalizing, so a slope does not shorten the sideways offset.
  direction.y = 0;
  direction = glm::normalize(direction);
  // Heading along +z, (0, 0, 1), gives (1, 0, 0).
  const Vec3 right(direction.z, 0, -direction.x);
  // The path runs 0.1 right of the reference line.
  Vec3 position = onPath + right * (LaneOffset(lane) - 0.1f + side);
  position.y = 0;
  float yaw = glm::degrees(std::atan2(direction.x, direction.z)) + (against ? 180.f : 0.f);
  // The added turns make the angle positive before fmod: -90 becomes 270.
  yaw = std::fmod(yaw + 720.f, 360.f);
  return RoadPlacement{position, yaw};
}

}  // namespace holm
