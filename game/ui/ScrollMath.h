#pragma once
// The arithmetic of the momentum lists, apart from any object so it can be checked by itself.
// Offsets and lengths are layout units along the list's axis; entry i is centred at offset
// itemLength * i, and positions are measured from the list's centre.
#include <optional>
#include <utility>
#include <vector>

namespace holm {

class ScrollMath {
 public:
  static constexpr float kFastSpeed = 100;
  static constexpr float kSlowSpeed = 10;
  static constexpr float kInsideDamping = 0.95f;
  static constexpr float kOutsideDamping = 0.05f;
  static constexpr float kLinearDeceleration = 100;
  static constexpr float kSpringStop = 1;

  // The entry nearest to the centre; halves go to the even neighbour.
  static int CenterIndex(float scrollPoint, float itemLength);
  // (entry, position) of every entry overlapping the visible extent: the centre first, then the
  // ones after it, then the ones before it.
  static void VisibleEntries(float scrollPoint, float listLength, float itemLength, int count,
                             std::vector<std::pair<int, float>>& out);
  // The speed one frame later.
  static float Momentum(float speed, int center, int count, float dt);
  // The offset one frame later for a list at rest past either end; nullopt when it stays.
  static std::optional<float> SpringBack(float scrollPoint, float itemLength, int count);
};

}  // namespace holm
