#pragma once
// Tolerant comparison of a rendered picture with a stored one under tests/render/golden/.
// HOLM_UPDATE_GOLDEN=1 stores the picture instead. A mismatch writes the picture beside the
// build for a look.
#include <string>

#include "engine/render/Image.h"

namespace holm {

struct GoldenTolerance {
  // A pixel differs when any channel is further off than this.
  int channel = 12;
  // The picture matches while at most this share of pixels differ.
  double maxDifferingShare = 0.005;
};

class GoldenImage {
 public:
  // Empty when the picture matches; otherwise what went wrong.
  static std::string Check(const Image& actual, const std::string& name, const GoldenTolerance& tolerance = {});
  // Share of pixels that differ beyond the tolerance (1 when the sizes differ).
  static double DifferingShare(const Image& a, const Image& b, int channelTolerance);
};

}  // namespace holm
