#pragma once
// The computer opponent that takes an absent player's place in a two-player match: a random match
// stage, a name with a number and a nation.
#include <string>

namespace holm {

class SubstituteOpponent {
 public:
  static int Stage();
  static std::string Name();
  static std::string Nation();
};

}  // namespace holm
