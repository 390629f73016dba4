/*
 * Compares a rendered picture with its stored PNG pixel by pixel and sums the outcome up as a
 * message that is empty on success, so a test can expect "". Check handles the update case first
 * and only then loads the stored picture, which DifferingShare measures against the new one.
 */
#include "GoldenImage.h"

#include <cstdlib>
#include <filesystem>

namespace holm {

double GoldenImage::DifferingShare(const Image& a, const Image& b, int channelTolerance) {
  // An empty picture counts as wholly different too, which keeps the division below away from
  // zero.
  if (a.width() != b.width() || a.height() != b.height() || a.empty()) return 1;
  long long differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const uint8_t* p = a.At(x, y);
      const uint8_t* q = b.At(x, y);
      for (int c = 0; c < 4; ++c)
        if (std::abs(p[c] - q[c]) > channelTolerance) {
          ++differing;
          // One channel is enough, so a pixel counts once however many of its channels are off.
          break;
        }
    }
  return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

std::string GoldenImage::Check(const Image& actual, const std::string& name, const GoldenTolerance& tolerance) {
  const std::string golden = std::string(HOLM_SOURCE_DIR) + "/tests/render/golden/" + name + ".png";
  const char* update = std::getenv("HOLM_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    if (!actual.WritePng(golden)) return "could not write " + golden;
    return "";
  }
  auto expected = Image::ReadPng(golden);
  if (!expected) return "no golden picture " + golden + " (make it with HOLM_UPDATE_GOLDEN=1)";
  const double share = DifferingShare(actual, *expected, tolerance.channel);
  // At 480x270, 129600 pixels, the default 0.005 lets about 648 differ.
  if (share <= tolerance.maxDifferingShare) return "";
  const std::string dir = std::string(HOLM_BINARY_DIR) + "/render-failures";
  std::filesystem::create_directories(dir);
  const std::string out = dir + "/" + name + ".png";
  actual.WritePng(out);
  return name + ": " + std::to_string(share * 100) + "% of pixels differ (allowed " +
         std::to_string(tolerance.maxDifferingShare * 100) + "%); the picture is at " + out;
}

}  // namespace holm
