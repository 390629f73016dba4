#pragma once
// A loop path along the road with a row of traffic cars on it; plain traffic, or mission traffic the
// player overtakes. Making and driving the cars, the overtaking test and the authoring of the
// car-path info arrive with the traffic behaviour; for now it holds what the stage sets and hands in.
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/world/CarPath.h"
#include "game/world/CarType.h"

namespace holm {

class CarPathObject : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<CarPathObject>& t);

  void SetPauseObject(bool pause) { isPause = pause; }
  bool GetPauseObject() const { return isPause; }
  // Takes the record's three lists as this path's own.
  void ReadCarPathList(CarPath path);

  CarType carType = CarType::CarType_Car;
  // Units per second of every car of this path.
  float carSpeed = 5;
  bool isMission = false;
  bool isTutorial = false;
  // Start distance of each car along the path, one per car.
  std::vector<int> distanceTravelledList{150};
  std::vector<int> bDistanceTravelledList{-1};
  float bCarSpeed = -1;
  float updateTimer = 0;
  std::map<float, float> centerDistanceList;
  bool isCheckBlockIndex = false;
  std::vector<int> leftBlinkIndex;
  std::vector<int> rightBlinkIndex;
  float checkDelay = 0;
  bool isPause = false;
};

}  // namespace holm
