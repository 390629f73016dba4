#pragma once
// State-variable filter (trapezoidal form): low, band and high pass at once, stable while the
// cutoff moves every sample.
namespace holm::sfx {

class SvFilter {
 public:
  struct Out {
    float low, band, high;
  };

  Out Process(float in, double cutoff, double q = 0.707);

 private:
  double _ic1 = 0, _ic2 = 0;
};

}  // namespace holm::sfx
