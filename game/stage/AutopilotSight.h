#pragma once
// What the autopilot sees of the world: the things on the road it must steer around, stop for,
// keep under or drive through. Looking for them walks every component of the world, so the list is
// renewed only a few times a second; between looks a thing gone is simply skipped.
#include <vector>

#include "engine/core/Math.h"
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

  // Something that may stand in a lane, and how fast it moved since the frame before.
  struct Mover {
    const Transform* transform;
    Vec3 velocity;
  };

  // Looks again when it is time (`frame` counts the autopilot's frames) and follows what moves.
  void Update(int frame, float dt);

  // Traffic, patrol cars, carts, cones and road blocks.
  std::vector<Mover> Movers() const;
  std::vector<const TrafficLightObject*> Lights() const;
  std::vector<const SpeedLimitObject*> Limits() const;
  std::vector<const ItemObject*> Items() const;
  std::vector<const ArrowObject*> Arrows() const;
  const LaneMObject* LaneMission() const;

 private:
  struct Tracked {
    Handle<Transform> transform;
    Vec3 last{0};
    Vec3 velocity{0};
    bool seen = false;
  };

  void Look();
  void Follow(float dt);

  std::vector<Tracked> _movers;
  std::vector<Handle<TrafficLightObject>> _lights;
  std::vector<Handle<SpeedLimitObject>> _limits;
  std::vector<Handle<ItemObject>> _items;
  std::vector<Handle<ArrowObject>> _arrows;
  Handle<LaneMObject> _laneMission;
};

}  // namespace holm
