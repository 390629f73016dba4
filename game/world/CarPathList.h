#pragma once
// The records of one stage's car-path info file, one per car-path object in placement order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/CarPath.h"

namespace holm {

struct CarPathList {
  std::vector<CarPath> list;

  // The file's records; nullopt (logged against `source`) when the text is not a JSON array.
  // Broken parts of a record are left out with one log line each; the rest is kept.
  static std::optional<CarPathList> Parse(std::string_view text, const std::string& source);
};

}  // namespace holm
