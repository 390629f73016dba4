#pragma once
// Writes a stage's car-path info from the stage as the game's loader built it, through the car
// paths' own authoring operation. That operation covers the car paths of one group; the loader hands
// the file's records to "Object" first and "MissionObject" after, so both groups are written and
// joined in that order.
#include <filesystem>
#include <optional>

#include "game/data/CarPathList.h"

namespace holm {

class Transform;

class CarPathBaker {
 public:
  // `scratch` stands in for the device's data folder the operation writes into.
  explicit CarPathBaker(std::filesystem::path scratch) : _scratch(std::move(scratch)) {}

  // Nothing when no car path has anything to record (the game then reads no file).
  std::optional<CarPathList> Bake(int stageNumber, Transform& object, Transform& missionObject) const;

 private:
  // The records of one group's car paths, in child order.
  CarPathList BakeGroup(int stageNumber, Transform& group) const;

  std::filesystem::path _scratch;
};

}  // namespace holm
