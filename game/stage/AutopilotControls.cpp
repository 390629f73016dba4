#include "game/stage/AutopilotControls.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/vehicle/controls/BreakAccelButton.h"
#include "game/vehicle/controls/GearButton.h"
#include "game/vehicle/controls/HandleButton.h"

namespace holm {
namespace {

template <typename T>
void Refind(Handle<T>& control, const char* name) {
  if (control) return;
  if (GameObject* object = GameObject::Find(name)) control = Handle<T>(object->GetComponent<T>());
}

// Within this of the target speed the car rolls; a dead band keeps the pedals from chattering.
constexpr float kSpeedBand = 0.4f;
// Wheel share per radian of heading error: full lock a little before the error reaches 45 degrees.
constexpr float kSteerGain = 1.6f;

}  // namespace

bool AutopilotControls::Ready() {
  Refind(_wheel, "btnHand");
  Refind(_lever, "btnGear");
  Refind(_pedals, "btnBreakAccel");
  return _wheel && _lever && _pedals;
}

void AutopilotControls::Steer(float axis) {
  if (HandleButton* wheel = _wheel.Get()) wheel->Hold(axis);
}

void AutopilotControls::SteerToward(const Transform& car, const Vec3& target, bool reversing) {
  const Vec3 toTarget = target - car.position();
  const Vec3 heading = reversing ? -car.forward() : car.forward();
  // Positive when the target lies to the right of the way the car is going.
  const float angle =
      std::atan2(heading.z * toTarget.x - heading.x * toTarget.z, heading.x * toTarget.x + heading.z * toTarget.z);
  // Backing up, the same wheel turns the car's tail the other way.
  Steer(std::clamp((reversing ? angle : -angle) * kSteerGain, -1.f, 1.f));
}

void AutopilotControls::Shift(int position) {
  if (GearButton* lever = _lever.Get()) lever->ShiftTo(position);
}

int AutopilotControls::Gear() const {
  const GearButton* lever = _lever.Get();
  return lever ? lever->GetState() : -1;
}

void AutopilotControls::HoldSpeed(float speed, float target) {
  if (speed < target - kSpeedBand)
    Accelerate();
  else if (speed > target + kSpeedBand)
    Brake();
  else
    Coast();
}

int AutopilotControls::Pedal() const {
  const BreakAccelButton* pedals = _pedals.Get();
  return pedals ? pedals->GetState() : kNone;
}

void AutopilotControls::Press(int pedal) {
  if (BreakAccelButton* pedals = _pedals.Get(); pedals && pedals->GetState() != pedal) pedals->Apply(pedal);
}

void AutopilotControls::LetGo() {
  if (HandleButton* wheel = _wheel.Get()) wheel->ReleasePointer();
  Press(kNone);
}

}  // namespace holm
