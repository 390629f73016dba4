#pragma once
// One row of the car table: how the car is obtained, its probe and camera points, its upgrade ladders
// and its car-level bonuses. A new row has every list empty and the scalars 0.
#include <vector>

#include "engine/core/Math.h"

namespace holm {

struct Car_Table {
  int OpenType = 0;   // 1 stage progress, 2 gold, 3 rewarded video; anything else cannot be obtained
  int OpenValue = 0;  // cleared stages needed (type 1) or price in gold (type 2)
  float CarHeight = 0.f;
  std::vector<Vec3> ParkingAreaList;
  // Left, right and back mirror and first-person camera, each a (local position, local Euler) pair.
  std::vector<Vec3> CameraList;
  std::vector<int> Exp;
  std::vector<float> Acceleration_Exp;
  std::vector<float> Maxspeed_Exp;
  std::vector<float> Brake_MBF_Exp;
  std::vector<float> Brake_BFM_Exp;
  std::vector<float> Tire_TF_Exp;
  std::vector<float> Tire_FCS_Exp;
  std::vector<int> Acceleration_Status;
  std::vector<int> Acceleration_Price;
  std::vector<float> Acceleration_MSF;
  std::vector<int> Maxspeed_Status;
  std::vector<int> Maxspeed_Price;
  std::vector<float> Maxspeed_MS;
  std::vector<int> Brake_Status;
  std::vector<int> Brake_Price;
  std::vector<float> Brake_MBF;
  std::vector<float> Brake_BFM;
  std::vector<int> Tire_Status;
  std::vector<int> Tire_Price;
  std::vector<float> Tire_TF;
  std::vector<float> Tire_FCS;

  bool operator==(const Car_Table&) const = default;
};

}  // namespace holm
