#pragma once
// What a distance or time beyond the ends of a path means.

namespace holm {

enum class EndOfPathInstruction {
  Loop,     // wraps around: past the end starts again at the beginning, negative counts back from the end
  Reverse,  // runs back and forth between the ends
  Stop,     // holds at the nearer end
};

}  // namespace holm
