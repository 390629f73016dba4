#pragma once
// What the autopilot sees of the world: the things on the road it must steer around, stop for,
// keep under or drive through. Looking for them walks every component of the world, so the list is
// renewed only a few times a second; between looks a thing gone is simply skipped.
#include <vector>

#include "engine/scene/Object.h"

namespace holm {

class ArrowObject;
class ItemObject;
class LaneMObject;
class SpeedLimitObject;
class TrafficLightObject;
class Transform;

class AutopilotSight {
 public:
  // Frames between two looks: a quarter second at 60 frames a second.
  static constexpr int kLookEvery = 15;

  // Looks again when it is time; `frame` counts the autopilot's frames.
  void Update(int frame);

  // Traffic, patrol cars, carts and road blocks: anything that may stand in a lane.
  std::vector<const Transform*> Movers() const;
  std::vector<const TrafficLightObject*> Lights() const;
  std::vector<const SpeedLimitObject*> Limits() const;
  std::vector<const ItemObject*> Items() const;
  std::vector<const ArrowObject*> Arrows() const;
  const LaneMObject* LaneMission() const;

 private:
  void Look();

  std::vector<Handle<Transform>> _movers;
  std::vector<Handle<TrafficLightObject>> _lights;
  std::vector<Handle<SpeedLimitObject>> _limits;
  std::vector<Handle<ItemObject>> _items;
  std::vector<Handle<ArrowObject>> _arrows;
  Handle<LaneMObject> _laneMission;
};

}  // namespace holm
