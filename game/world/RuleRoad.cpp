/*
 * Reads the path and lane level from the object "Plane" and turns an object's position into a
 * distance along that path.
 */
#include "game/world/RuleRoad.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace holm {

PathCreator* RuleRoad::Path() {
  GameObject* plane = GameObject::Find("Plane");
  return plane ? plane->GetComponent<PathCreator>() : nullptr;
}

int RuleRoad::Level() {
  GameObject* plane = GameObject::Find("Plane");
  if (plane && plane->transform().childCount() > 0) {
    const std::string& first = plane->transform().GetChild(0)->gameObject().name;
    // Only the first character counts: "3_A1" gives 3. The cast keeps isdigit defined for negative
    // char values.
    if (!first.empty() && std::isdigit(static_cast<unsigned char>(first[0]))) return first[0] - '0';
  }
  Log::Once("RuleRoad.Level", "Rule objects: the road has no named piece; road level 4 is assumed");
  return 4;
}

float RuleRoad::PlacementDistance(const VertexPath& path, const Transform& object) {
  float x = path.GetClosestDistanceAlongPath(object.position());
  // A negative dot product means the object faces against the road. On a path of length 1000,
  // closest distance 300 becomes 1000 - 300 + 141.8 = 841.8.
  if (glm::dot(object.forward(), path.GetDirectionAtDistance(x)) < 0) x = path.length() - x + kReversedOffset;
  return x;
}

void RuleRoad::PlaceAt(Transform& marker, const VertexPath& path, float distance) {
  marker.SetPosition(path.GetPointAtDistance(distance));
  marker.SetRotation(Math::LookRotation(path.GetDirectionAtDistance(distance)));
}

}  // namespace holm
