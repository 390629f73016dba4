#pragma once
// A small automatic gearbox: engine speed from the driven wheels' speed, shifting up and down by
// engine speed, reverse when rolling backward, and a slipping clutch that lets the engine rev
// above idle when pulling away.
#include <vector>

namespace holm {

class Gearbox {
 public:
  struct Settings {
    std::vector<float> ratios{3.5f, 2.1f, 1.45f, 1.1f, 0.9f};
    float reverseRatio = 3.3f;
    float finalDrive = 4;
    float idleRpm = 900;
    float maxRpm = 6500;
    float upshiftRpm = 5500;
    float downshiftRpm = 2400;
    float shiftTime = 0.3f;  // seconds the engine is off the throttle during a shift
  };

  // `wheelRpm` of the driven wheels (positive rolling forward), `throttle` -1..1.
  void Update(const Settings& settings, float wheelRpm, float throttle, float dt);

  float rpm() const { return _rpm; }
  // -1 reverse, 1.. the forward gears.
  int gear() const { return _gear; }
  bool shifting() const { return _shiftLeft > 0; }
  // How hard the engine works, 0..1 (throttle, less during a shift).
  float load() const { return _load; }

 private:
  float Ratio(const Settings& settings) const;
  void ChooseGear(const Settings& settings, float wheelRpm, float throttle);

  float _rpm = 0;
  int _gear = 1;
  float _shiftLeft = 0;
  float _load = 0;
};

}  // namespace holm
