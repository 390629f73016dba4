#pragma once
// A loop path along the road with a row of traffic cars on it; plain traffic, or mission traffic the
// player overtakes. Makes its cars when it starts, removes overtaken mission cars, and computes and
// writes the per-path data of the car-path info file.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/data/CarPath.h"
#include "game/world/CarType.h"
#include "game/world/LaneType.h"
#include "game/world/RunPlayerCar.h"

namespace holm {

class CarPathFollowObject;
class FileManager;
class VertexPath;

class CarPathObject : public Behaviour {
 public:
  static constexpr const char* kTemplateFolder = "Prefabs/InGame/Object/";
  static constexpr const char* kTutorialTarget = "Prefabs/InGame/Object/Object_TutorialTarget";

  static void Describe(ComponentTypeBuilder<CarPathObject>& t);
  // Half-width of the lane band in which road blocks make the cars of a path in that lane blink.
  static float LaneHalfWidth(LaneType laneType);

  void Start() override;
  void Update() override;

  // Takes the record's three lists as this path's own.
  void ReadCarPathList(CarPath path);

  // The lists, computed first when they are missing or empty.
  const std::map<float, float>& GetCenterDistanceList();
  const std::vector<int>& GetLeftBlinkList();
  const std::vector<int>& GetRightBlinkList();
  // Road distance -> distance along this path every 50 units of the road; mission paths only.
  void SetCenterDistanceList();
  // Vertices where the path swerves around the road blocks in its lane; runs once.
  void SetBlinkArea();

  // Authoring: writes the car-path info of this object and its sibling car paths for the stage,
  // when this is the first sibling and the records hold anything. True when the file was written.
  bool WriteCarPathList(int stageNum);
  bool WriteCarPathList(int stageNum, FileManager& fileManager);

  // A template name drawn from the list of this path's car type.
  std::string GetCarName() const;
  bool CheckCarName(const std::string& name) const;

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
  Handle<RunPlayerCar> playerInfo;
  float checkDelay = 0;
  bool isPause = false;

 private:
  void SetUpCars();
  CarPathFollowObject* CarAt(int index);
  CarPathFollowObject* MakeCar(int index);
  bool IsSoleSmallest(int index) const;
  // The player's distance along this path, from the centre map; false when the map is empty.
  bool PlayerDistanceOnPath(float roadDistance, float& onPath) const;
  void CheckOvertaking();
  void LeaveMission();
  const VertexPath* OwnPath() const;
  const VertexPath* RoadPath();
  void AddBlinkCandidates(const Transform& block, float tolerance, float halfWidth, const VertexPath& road,
                          const VertexPath& own, std::vector<int>& candidates) const;

  bool _left = false;
};

}  // namespace holm
