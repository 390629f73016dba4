#pragma once
// Drives its object around a circle about its parent at a steady speed, in physics steps.
#include "engine/scene/Component.h"

namespace holm {

class DemoDriver : public Behaviour {
 public:
  float radius = 10.f;
  // Metres per second.
  float speed = 8.f;

  float distance() const { return _distance; }
  int laps() const { return _laps; }

  void Start() override;
  void FixedUpdate() override;

 private:
  void Place();

  float _angle = 0.f;  // radians, 0 on +z, growing toward +x
  float _distance = 0.f;
  int _laps = 0;
};

}  // namespace holm
