#pragma once
// How a VehicleController is tuned; set in one call, so the car never drives half re-tuned.
#include <string>

namespace holm {

enum class DriveType { FrontWheels, RearWheels, AllWheels };

struct VehicleSettings {
  float maxForwardSpeed = 20;        // m/s under full throttle: the drive force fades to nothing at it
  float maxReverseSpeed = 6;         // m/s
  float acceleration = 5;            // m/s^2 of full-throttle pull from standstill (force = this x mass)
  float engineBraking = 0.1f;        // 0..1 of full-throttle pull holding back past the asked-for speed
  float maxBrakeForce = 2000;        // N at full brake on a wheel carrying the mean load
  float brakeForceToMaxSlip = 4000;  // N at which a braked wheel locks and slides
  float tireFriction = 1;            // peak friction coefficient of the tyres
  float forceCurveShape = 0.5f;      // 0..1: grip the tyres keep past their peak slip
  float maxSteerAngle = 35;          // degrees at standstill
  float highSpeedSteerAngle = 8;     // degrees at steerNarrowSpeed and above
  float steerNarrowSpeed = 30;       // m/s
  float rollingResistance = 0.015f;  // coefficient
  float antiRoll = 15000;            // N per metre of compression difference across an axle
  DriveType driveType = DriveType::FrontWheels;

  // Clamps every value into its range. Answers the name of the first value that is not a finite
  // number (the settings are then unusable), or an empty string.
  std::string Validate();
};

}  // namespace holm
