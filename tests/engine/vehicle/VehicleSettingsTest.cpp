/*
 * Checks that settings are repaired or refused as a whole. Validate clamps finite values in place
 * and returns an empty string, or returns the name of a non-finite field; SetSettings returns
 * false for such settings and keeps the previous ones.
 */
#include "engine/vehicle/VehicleSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TestCar.h"

using namespace holm;
using namespace holm::test;

namespace {

TEST(VehicleSettings, ValuesOutOfRangeAreClampedAndTheFirstNonFiniteOneIsNamed) {
  VehicleSettings settings;
  settings.maxForwardSpeed = 0;
  settings.engineBraking = 2;
  settings.maxSteerAngle = -5;
  // No drive type has this value, and Validate replaces it with AllWheels.
  settings.driveType = static_cast<DriveType>(9);
  EXPECT_EQ(settings.Validate(), "");
  EXPECT_FLOAT_EQ(settings.maxForwardSpeed, 0.1f) << "a zero top speed would divide by zero";
  EXPECT_FLOAT_EQ(settings.engineBraking, 1);
  EXPECT_FLOAT_EQ(settings.maxSteerAngle, 0);
  EXPECT_EQ(settings.driveType, DriveType::AllWheels);

  VehicleSettings broken;
  broken.acceleration = std::numeric_limits<float>::infinity();
  // Two fields are broken but only acceleration is reported, so the order of the checks matters.
  broken.antiRoll = NAN;
  EXPECT_EQ(broken.Validate(), "acceleration");
}

TEST_F(VehicleTest, RefusedSettingsLeaveTheCarAsItWasTuned) {
  TestCar car = TestCar::Make({0, 0.2f, 0});
  car.Tune([](VehicleSettings& s) { s.tireFriction = 1.3f; });
  VehicleSettings broken = car.controller->settings();
  // Valid by itself; it must still not get through alongside the broken friction.
  broken.maxBrakeForce = 9000;
  broken.tireFriction = NAN;
  EXPECT_FALSE(car.controller->SetSettings(broken));
  EXPECT_FLOAT_EQ(car.controller->settings().tireFriction, 1.3f);
  EXPECT_FLOAT_EQ(car.controller->settings().maxBrakeForce, VehicleSettings{}.maxBrakeForce);
}

}  // namespace
