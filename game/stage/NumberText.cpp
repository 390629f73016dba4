/*
 * Pads the digits of the magnitude, widened so the lowest int survives, and adds the sign last.
 */
#include "game/stage/NumberText.h"

#include <cstdlib>

namespace holm {

std::string ZeroPadded(int value, int width) {
  std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

}  // namespace holm
