#pragma once
// Groups the guide arrows of the mission group: a run of arrows becomes a chain (the first shown,
// each later one hidden under the one before it), and the chain's head moves under the next
// mission object, which it leads to. A chain at the very end stays where it is.
namespace holm {

class Transform;

class MissionArrowChain {
 public:
  static constexpr const char* kArrowName = "ArrowMObject";

  static void Group(Transform& missionObject);
};

}  // namespace holm
