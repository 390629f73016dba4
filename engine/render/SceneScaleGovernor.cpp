#include "engine/render/SceneScaleGovernor.h"

#include <algorithm>

namespace holm {

namespace {
// Over by a little is over; under by a quarter leaves room for a finer picture.
constexpr float kOver = 1.05f;
constexpr float kUnder = 0.75f;
}  // namespace

SceneScaleGovernor::SceneScaleGovernor(float budgetSeconds) : _budget(budgetSeconds) {}

float SceneScaleGovernor::Update(float seconds) {
  _sum += seconds;
  if (++_count < kWindow) return _scale;
  const float mean = _sum / static_cast<float>(_count);
  _sum = 0;
  _count = 0;
  if (mean > _budget * kOver)
    _scale = std::max(kMinScale, _scale - kStep);
  else if (mean < _budget * kUnder)
    _scale = std::min(1.f, _scale + kStep);
  return _scale;
}

}  // namespace holm
