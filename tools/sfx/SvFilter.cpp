/*
 * Runs one sample through the filter and returns its three outputs; the two state fields carry
 * over between calls, so a signal needs its own filter and its samples in order.
 */
#include "SvFilter.h"

#include <algorithm>
#include <cmath>

#include "Signal.h"

namespace holm::sfx {

SvFilter::Out SvFilter::Process(float in, double cutoff, double q) {
  // The tangent below runs to infinity at half the sample rate, so the cutoff stops short of it.
  cutoff = std::clamp(cutoff, 10.0, 0.45 * Signal::kRate);
  const double g = std::tan(M_PI * cutoff / Signal::kRate);
  const double k = 1.0 / std::max(q, 0.05);
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = in - _ic2;
  const double v1 = a1 * _ic1 + a2 * v3;
  const double v2 = _ic2 + a2 * _ic1 + a3 * v3;
  _ic1 = 2 * v1 - _ic1;
  _ic2 = 2 * v2 - _ic2;
  return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(in - k * v1 - v2)};
}

}  // namespace holm::sfx
