#pragma once
// The groups under "GameRoot" that a stage is placed into.
namespace holm {

class Transform;

struct StageGroups {
  Transform* object = nullptr;
  Transform* plane = nullptr;
  Transform* player = nullptr;
  Transform* missionObject = nullptr;
  Transform* roadBuilding = nullptr;
};

}  // namespace holm
