#pragma once
// The lane-change mission: drive given distances in lanes picked one after another. Every check
// period it finds the player's lane from the side distance to the road's reference path, adds the
// distance driven in the target lane and picks the next target when one is done.
#include <vector>

#include "engine/core/Math.h"
#include "engine/path/PathCreator.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/world/RunPlayerCar.h"

namespace holm {

class LaneMObject : public Behaviour {
 public:
  static constexpr float kCheckDelay = 0.2f;
  // Centre of lane 1 to the right of the reference line; lanes are 4 wide.
  static constexpr float kFirstLaneCentre = 2.7f;
  static constexpr float kLaneWidth = 4.f;
  static constexpr float kTutorialAhead = 30.f;
  static constexpr float kTutorialDrop = 1.9f;

  static void Describe(ComponentTypeBuilder<LaneMObject>& t);

  // Lane 1 to 4 whose band holds the side distance `w`, the lower lane at a shared edge; 0 outside.
  static int GetLaneIndex(float w);
  // Continuous lane number, for displays.
  static float GetLaneIndex_Float(float w);
  // Distance still to drive in the target lane.
  float GetRemainDistance() const;

  void Update() override;

  bool isTutorial = false;
  // One entry per mission unit: units to drive in the target lane.
  std::vector<int> moveDistanceList;
  int targetLaneIndex = 0;
  float moveDistance = 0;
  Vec3 prevCarPosition{0};
  float checkDelay = 0;
  Handle<RunPlayerCar> playerInfo;
  Handle<PathCreator> pathCreator;

 private:
  static float LaneOffset(int lane);

  void EndMission();
  void Step();
  // Returns whether a unit was cleared.
  bool ChooseTarget(float w);
  void PlaceTutorialTarget(const VertexPath& path, float distance);
};

}  // namespace holm
