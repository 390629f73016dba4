#pragma once
// Reads a stage's car-path info ("Json/mapData/CarPath_" + stage number) from the resource store,
// through the save-file manager's reader of that file.
#include <optional>

#include "game/data/CarPathList.h"

namespace holm {

class CarPathInfoReader {
 public:
  // Nothing when the resource is missing (quietly: most stages have none) or empty.
  static std::optional<CarPathList> ReadCarPathInfo(int stageNumber);
};

}  // namespace holm
