/*
 * Turns arc length into an angle each physics step and recomputes the whole local pose from that
 * angle, so position and heading always agree.
 */
#include "DemoDriver.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace holm {

void DemoDriver::Start() { Place(); }

void DemoDriver::FixedUpdate() {
  const float step = speed * Time::deltaTime();
  _distance += step;
  // Arc over radius gives radians, so radius must not be zero; the defaults turn 8 / 10 = 0.8 rad
  // per second.
  _angle += step / radius;
  if (_angle >= 2 * kPi) {
    _angle -= 2 * kPi;
    ++_laps;
  }
  Place();
}

void DemoDriver::Place() {
  const Vec3 position(std::sin(_angle) * radius, 0.f, std::cos(_angle) * radius);
  // Clockwise seen from above: the heading is the circle's tangent.
  const Vec3 heading(std::cos(_angle), 0.f, -std::sin(_angle));
  transform().SetLocalPosition(position);
  transform().SetLocalRotation(Math::LookRotation(heading));
}

}  // namespace holm
