#pragma once
#include <string>

namespace holm {

// At least `width` digits, zeros in front, the sign before them: (7, 2) gives "07", (-1, 3) "-001".
std::string ZeroPadded(int value, int width);

}  // namespace holm
