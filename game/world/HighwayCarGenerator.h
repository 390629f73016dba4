#pragma once
// Background traffic on a far-away highway: on each side a car appears every few seconds at one of
// four lane points, drives straight across to the other side and is gone after 20 s.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

class HighwayCarGenerator : public Behaviour {
 public:
  static constexpr float kDriveSeconds = 20.f;
  static constexpr float kDriveLength = 760.f;

  static void Describe(ComponentTypeBuilder<HighwayCarGenerator>& t);

  void Start() override;
  void Update() override;

  // Declared by the stage data; every car drives kDriveSeconds.
  float carmoveTime = 10;
  float genMinTime = 2;
  float genMaxTime = 4;
  float genLeftTime = 0;
  float genRightTime = 0;
  std::vector<Vec3> genRightList{{-380, 0, 0}, {-380, 0, 5.4f}, {-380, 0, 10.8f}, {-380, 0, 16.2f}};
  std::vector<Vec3> genLeftList{{380, 0, 29.4f}, {380, 0, 34.8f}, {380, 0, 40.2f}, {380, 0, 45.6f}};

 private:
  float NextGap() const;
  void Launch(const std::vector<Vec3>& starts, float yaw);
};

}  // namespace holm
