#pragma once
// The autopilot's hands: it holds the on-screen wheel, moves the lever and presses the pedals
// exactly where a finger would, so the car sees nothing a player could not do.
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace holm {

class BreakAccelButton;
class GearButton;
class HandleButton;
class Transform;

class AutopilotControls {
 public:
  // Finds the controls again while any of them is missing; false until all three are there.
  bool Ready();

  // Share of full lock, positive turns left.
  void Steer(float axis);
  // Turns the wheel so that the car (rolling backward when `reversing`) heads for a world point.
  void SteerToward(const Transform& car, const Vec3& target, bool reversing = false);
  // 0 D, 1 N, 2 R, 3 P.
  void Shift(int position);
  int Gear() const;
  void Accelerate() { Press(kAccelerator); }
  void Brake() { Press(kBrake); }
  void Coast() { Press(kNone); }
  // Holds the pedal that brings the speed (units per second, along the car's direction of travel)
  // toward `target`.
  void HoldSpeed(float speed, float target);
  int Pedal() const;
  // Every control let go, as when the run ends.
  void LetGo();

 private:
  static constexpr int kNone = 0;
  static constexpr int kAccelerator = 1;
  static constexpr int kBrake = 2;
  void Press(int pedal);

  Handle<HandleButton> _wheel;
  Handle<GearButton> _lever;
  Handle<BreakAccelButton> _pedals;
};

}  // namespace holm
