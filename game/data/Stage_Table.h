#pragma once
// The stage table: two parallel lists indexed by stage number - 1.
#include <vector>

namespace holm {

struct Stage_Table {
  std::vector<int> StageType;  // 0 goal, 1 parking, 2 passing, 3 lane change
  std::vector<int> Gold;       // paid on every clear

  bool operator==(const Stage_Table&) const = default;
};

}  // namespace holm
