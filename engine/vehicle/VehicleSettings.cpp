/*
 * Checks and limits vehicle tuning through a table that pairs each float setting with its range
 * and a readable name. A new float setting needs a row there to be checked at all.
 */
#include "engine/vehicle/VehicleSettings.h"

#include <algorithm>
#include <cmath>

namespace holm {

namespace {

struct Range {
  float VehicleSettings::*field;
  float low;
  float high;
  const char* name;
};

// The divisors, both top speeds and the steer narrowing speed, start at 0.1 so that they can never
// be zero.
constexpr Range kRanges[] = {
    {&VehicleSettings::maxForwardSpeed, 0.1f, 1000, "maximum forward speed"},
    {&VehicleSettings::maxReverseSpeed, 0.1f, 1000, "maximum reverse speed"},
    {&VehicleSettings::acceleration, 0, 1000, "acceleration"},
    {&VehicleSettings::engineBraking, 0, 1, "engine braking"},
    {&VehicleSettings::maxBrakeForce, 0, 1e9f, "maximum brake force"},
    {&VehicleSettings::brakeForceToMaxSlip, 0, 1e9f, "brake force to maximum slip"},
    {&VehicleSettings::tireFriction, 0, 10, "tyre friction"},
    {&VehicleSettings::forceCurveShape, 0, 1, "force curve shape"},
    {&VehicleSettings::maxSteerAngle, 0, 80, "steer angle"},
    {&VehicleSettings::highSpeedSteerAngle, 0, 80, "high-speed steer angle"},
    {&VehicleSettings::steerNarrowSpeed, 0.1f, 1000, "steer narrowing speed"},
    {&VehicleSettings::rollingResistance, 0, 1, "rolling resistance"},
    {&VehicleSettings::antiRoll, 0, 1e7f, "anti-roll stiffness"},
};

}  // namespace

std::string VehicleSettings::Validate() {
  // Checks every float before clamping any, so refused settings come back unaltered.
  for (const Range& range : kRanges)
    if (!std::isfinite(this->*range.field)) return range.name;
  for (const Range& range : kRanges) this->*range.field = std::clamp(this->*range.field, range.low, range.high);
  // Brings an out-of-range enum value back to a real drive type: 7 becomes 2, AllWheels.
  const int drive = std::clamp(static_cast<int>(driveType), 0, 2);
  driveType = static_cast<DriveType>(drive);
  return {};
}

}  // namespace holm
