#pragma once
// A stage description: the road level, the time limit and the four lists of entries.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/stage/GSE_SubClass.h"

namespace holm {

struct GSE_MainClass {
  int roadLevel = 0;
  // Seconds; 0 or less: the limit follows from the road length.
  int remainCount = 0;
  std::vector<GSE_SubClass> InGamePlane;
  std::vector<GSE_SubClass> InGameObject;
  std::vector<GSE_SubClass> InGamePlayer;
  std::vector<GSE_SubClass> InGameMissionObject;

  // Null (logged) when the text is not a JSON object. Otherwise every member of the wrong kind keeps
  // its default (an entry that is not an object reads as an empty entry), each with one problem reported.
  static std::optional<GSE_MainClass> Parse(std::string_view text, DescriptionProblems& problems);
};

}  // namespace holm
