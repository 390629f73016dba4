#pragma once
// The records of one stage's car-path info file, one per car-path object in placement order.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/CarPath.h"

namespace holm {

struct CarPathList {
  std::vector<CarPath> list;

  // The resource the game reads ("Json/mapData/CarPath_7") and the file the authoring writes below the
  // data directory ("/Json/mapData/CarPath_7.json").
  static std::string ResourcePath(int stageNumber);
  static std::string FilePath(int stageNumber);

  // The file's records; nullopt (logged against `source`) when the text is not a JSON array.
  // Broken parts of a record are left out, with one log line for the whole file; the rest is kept.
  static std::optional<CarPathList> Parse(std::string_view text, const std::string& source);
  // Compact JSON; the blink lists only when they hold something.
  std::string ToJson() const;
  // Centre entries plus blink entries over all records.
  size_t EntryCount() const;

  bool operator==(const CarPathList&) const = default;
};

}  // namespace holm
