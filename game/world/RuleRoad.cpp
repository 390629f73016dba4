/*
 * Answers questions about the road by looking up "Plane" on each call, and converts between
 * objects and distances along its path.
 */
#include "game/world/RuleRoad.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/world/RunRoad.h"

namespace holm {

PathCreator* RuleRoad::Path() {
  GameObject* plane = GameObject::Find("Plane");
  return plane ? plane->GetComponent<PathCreator>() : nullptr;
}

int RuleRoad::Level() {
  if (const RunRoad* road = RunRoad::Find()) return road->RoadLevel();
  Log::Once("RuleRoad.Level", "Rule objects: the road has no road builder; road level 4 is assumed");
  return 4;
}

float RuleRoad::PlacementDistance(const VertexPath& path, const Transform& object) {
  float x = path.GetClosestDistanceAlongPath(object.position());
  // A negative dot product means the object faces against the road. On a path 1000 long, a closest
  // distance of 300 then becomes 1000 - 300 + 141.8 = 841.8.
  if (glm::dot(object.forward(), path.GetDirectionAtDistance(x)) < 0) x = path.length() - x + kReversedOffset;
  return x;
}

void RuleRoad::PlaceAt(Transform& marker, const VertexPath& path, float distance) {
  marker.SetPosition(path.GetPointAtDistance(distance));
  marker.SetRotation(Math::LookRotation(path.GetDirectionAtDistance(distance)));
}

}  // namespace holm
