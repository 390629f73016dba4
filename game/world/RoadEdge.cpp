#include "game/world/RoadEdge.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace holm {

namespace {
// From above the car's roof down to well below the ground, so a car on a kerb or a bump still finds it.
constexpr float kRayStart = 2;
constexpr float kRayLength = 6;
}  // namespace

bool RoadEdge::IsOverRoad(const Transform& road, const Vec3& carPosition) {
  const LayerMask notTheCar = Physics::kDefaultRaycastLayers & ~Layers::GetMask({"Player"});
  // Every hit: a cone or a bay's ground may lie between the car and the piece under it.
  for (const RaycastHit& hit :
       Physics::RaycastAll(carPosition + Vec3(0, kRayStart, 0), Vec3(0, -1, 0), kRayLength, notTheCar))
    if (hit.collider && hit.collider->transform().IsChildOf(road)) return true;
  return false;
}

bool RoadEdge::Left(const Vec3& carPosition, float deltaTime) {
  const Transform* road = _road.Get();
  if (!road) return false;
  _offSeconds = IsOverRoad(*road, carPosition) ? 0 : _offSeconds + deltaTime;
  return _offSeconds >= kGraceSeconds;
}

}  // namespace holm
