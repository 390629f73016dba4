/*
 * Computes which entries a list shows and how its offset moves from frame to frame. It keeps no
 * state: the caller passes in offset and speed and stores the results.
 */
#include "game/ui/ScrollMath.h"

#include <algorithm>
#include <cmath>

namespace holm {

int ScrollMath::CenterIndex(float scrollPoint, float itemLength) {
  if (itemLength == 0) return 0;
  return static_cast<int>(std::nearbyint(scrollPoint / itemLength));
}

void ScrollMath::VisibleEntries(float scrollPoint, float listLength, float itemLength, int count,
                                std::vector<std::pair<int, float>>& out) {
  out.clear();
  if (listLength == 0 || itemLength == 0) return;
  const int center = CenterIndex(scrollPoint, itemLength);
  // A list of 500 with items of 200 looks 3 entries to each side; consider drops those outside the
  // extent or the entry range.
  const int reach = std::max(1, static_cast<int>(std::ceil(listLength / itemLength)));
  auto consider = [&](int entry) {
    if (entry < 0 || entry >= count) return;
    const float position = itemLength * static_cast<float>(entry) - scrollPoint;
    const bool before = position + itemLength / 2 < -listLength / 2;
    const bool after = position - itemLength / 2 > listLength / 2;
    if (!before && !after) out.emplace_back(entry, position);
  };
  consider(center);
  for (int step = 1; step <= reach; ++step) consider(center + step);
  for (int step = 1; step <= reach; ++step) consider(center - step);
}

float ScrollMath::Momentum(float speed, int center, int count, float dt) {
  // Past the ends a fling dies almost at once: 160 becomes 152 inside but 8 outside, and 8 becomes
  // 0 a frame later.
  if (std::fabs(speed) > kFastSpeed) return speed * (center >= 0 && center < count ? kInsideDamping : kOutsideDamping);
  if (speed > kSlowSpeed) return std::max(0.f, speed - kLinearDeceleration * dt);
  if (speed < -kSlowSpeed) return std::min(0.f, speed + kLinearDeceleration * dt);
  return 0;
}

std::optional<float> ScrollMath::SpringBack(float scrollPoint, float itemLength, int count) {
  // An empty list would give the clamp below an upper bound under its lower one.
  if (count <= 0) return std::nullopt;
  // Measured from the ends themselves, not from the nearest entry, so that the list comes all the
  // way back instead of stopping half an item short once the first entry is nearest again.
  const float target = std::clamp(scrollPoint, 0.f, itemLength * static_cast<float>(count - 1));
  if (std::fabs(target - scrollPoint) <= kSpringStop) return std::nullopt;
  // Halves the distance each frame: from -40 to -20, -10 and so on, until at most kSpringStop is
  // left.
  return scrollPoint + (target - scrollPoint) / 2;
}

}  // namespace holm
