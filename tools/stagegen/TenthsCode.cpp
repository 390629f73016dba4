#include "TenthsCode.h"

#include <cfenv>
#include <cmath>

#include "engine/scene/Transform.h"

namespace holm {

namespace {

int NearestEven(double value) {
  // nearbyint follows the rounding mode; make sure it is the default one.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(value);
  std::fesetround(mode);
  return static_cast<int>(rounded);
}

// 359.99997 reads back as a full turn; the description writes angles below 360.
int AngleTenths(float degrees) {
  const int tenths = TenthsCode::Tenths(degrees);
  return tenths >= 3600 ? tenths - 3600 : tenths;
}

}  // namespace

int TenthsCode::Tenths(double value) { return NearestEven(value * 10.0); }

int TenthsCode::Hundredths(double value) { return NearestEven(value * 100.0); }

std::vector<int> TenthsCode::EncodeTransform(const Transform& transform) {
  const Vec3 position = transform.localPosition();
  const Vec3 euler = transform.localEulerAngles();
  const Vec3 scale = transform.localScale();
  return {Tenths(position.x),   Tenths(position.y),   Tenths(position.z),  //
          AngleTenths(euler.x), AngleTenths(euler.y), AngleTenths(euler.z),
          Tenths(scale.x),      Tenths(scale.y),      Tenths(scale.z)};
}

}  // namespace holm
