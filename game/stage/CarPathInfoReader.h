#pragma once
// Reads a stage's car-path info ("Json/mapData/CarPath_" + stage number) from the resource store.
// Stands in for the save-file manager's reader of the same file until that one exists.
#include <optional>
#include <string>

#include "game/world/CarPathList.h"

namespace holm {

class CarPathInfoReader {
 public:
  static std::string GetPath(int stageNumber) { return "Json/mapData/CarPath_" + std::to_string(stageNumber); }
  // Nothing when the resource is missing (quietly: most stages have none) or empty.
  static std::optional<CarPathList> ReadCarPathInfo(int stageNumber);
};

}  // namespace holm
