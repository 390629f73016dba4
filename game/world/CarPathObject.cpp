/*
 * Fills a path with traffic cars, clears mission cars as the player passes them and works out the
 * path's car-path info. SetUpCars makes or reuses one child per start distance, and the child
 * index ties the two together. For missions, Update compares each car's place with the player's,
 * translated from road to path through centerDistanceList, and takes the whole object away once no
 * child is left. That table and the blink lists come either from ReadCarPathList or from a lazy
 * computation, and WriteCarPathList gathers them from all sibling paths.
 */
#include "game/world/CarPathObject.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/path/PathCreator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/data/CarPathList.h"
#include "game/data/MetaInfo.h"
#include "game/progress/MainManager.h"
#include "game/world/CarPathFollowObject.h"
#include "game/world/GeneratePath.h"
#include "game/world/RunReports.h"

namespace holm {

namespace {

// Spacing of the keys in centerDistanceList. PlayerDistanceOnPath rounds with a literal 50, so the
// two must change together.
constexpr float kCenterStep = 50.f;
constexpr Vec3 kTriggerCenter{0, 1.5f, 2};
constexpr Vec3 kCarTriggerSize{2, 2, 8};
constexpr Vec3 kBusTriggerSize{2, 2, 16};
// Blink angles between the road's heading and the path's: 2.5 to 90 degrees right, 90 to 177.5 left.
constexpr float kMinSwerve = 0.043633234f;
constexpr float kMaxSwerve = 3.0979595f;

// An obstacle's name and how far its distance from the road may differ from the lane's half width
// for it to count as standing in the lane.
struct BlockKind {
  const char* name;
  float tolerance;
};
constexpr BlockKind kBlocks[] = {{"4x4block", 1.f}, {"8x4block", 3.f}};

std::span<const char* const> CarNames(CarType type) {
  if (type == CarType::CarType_Bus) return MetaInfo::objBusList;
  return MetaInfo::objCarList;
}

// Drops what follows the first space, so "4x4block (3)" gives "4x4block"; a name without a space
// comes back whole.
std::string FirstWord(const std::string& name) { return name.substr(0, name.find(' ')); }

void ReportClearedUnit() {
  if (RunReports* reports = RunReports::Find()) reports->RefreshMission(false, true);
}

}  // namespace

void CarPathObject::Describe(ComponentTypeBuilder<CarPathObject>& t) {
  t.Field("carType", &CarPathObject::carType).Field("carSpeed", &CarPathObject::carSpeed);
  t.Field("isMission", &CarPathObject::isMission).Field("isTutorial", &CarPathObject::isTutorial);
  t.Field("distanceTravelledList", &CarPathObject::distanceTravelledList);
}

float CarPathObject::LaneHalfWidth(LaneType laneType) {
  // Lanes 2 to 4 are as wide as their path's offset; the centre lane and any other value use lane 1's.
  return std::max(GeneratePath::WayPointOffset(laneType), GeneratePath::WayPointOffset(LaneType::Lane1));
}

// Setting isCheckBlockIndex makes the given blink lists final: an empty one then means no blinking
// and is not computed again.
void CarPathObject::ReadCarPathList(CarPath path) {
  centerDistanceList = std::move(path.centerDistanceList);
  leftBlinkIndex = std::move(path.leftBlinkList);
  rightBlinkIndex = std::move(path.rightBlinkList);
  isCheckBlockIndex = true;
}

std::string CarPathObject::GetCarName() const {
  const auto names = CarNames(carType);
  return names[Random::Global().Range(0, static_cast<int>(names.size()))];
}

// Accepts any name of this car type, so a car already in place keeps its model instead of being
// drawn anew.
bool CarPathObject::CheckCarName(const std::string& name) const {
  const auto names = CarNames(carType);
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

// ---- cars

void CarPathObject::Start() { SetUpCars(); }

// Goes up by index because CarAt and MakeCar work on the child at the same place as the start
// distance. Speed and distance are set before PlaceOnPath, which reads the distance.
void CarPathObject::SetUpCars() {
  bDistanceTravelledList = distanceTravelledList;
  bCarSpeed = carSpeed;
  if (isMission) playerInfo = RunPlayerCar::Find();
  auto* path = GetComponent<PathCreator>();
  for (int i = 0; i < static_cast<int>(distanceTravelledList.size()); ++i) {
    CarPathFollowObject* car = CarAt(i);
    if (!car) car = MakeCar(i);
    car->SetPath(path);
    car->speed = carSpeed;
    car->distanceTravelled = static_cast<float>(distanceTravelledList[i]);
    car->PlaceOnPath();
  }
}

// Returns the child only if it is a car of the right type. Any other child at this index is
// destroyed at once, so that MakeCar can put the new car in its place.
CarPathFollowObject* CarPathObject::CarAt(int index) {
  if (index >= transform().childCount()) return nullptr;
  GameObject& child = transform().GetChild(index)->gameObject();
  auto* car = child.GetComponent<CarPathFollowObject>();
  if (car && CheckCarName(child.name)) return car;
  DestroyImmediate(&child);
  return nullptr;
}

CarPathFollowObject* CarPathObject::MakeCar(int index) {
  const std::string name = GetCarName();
  GameObject* holder = GameObject::Create(name, &transform());
  // The new holder takes the index of its start distance; otherwise the next CarAt call would look
  // at the wrong child.
  holder->transform().SetSiblingIndex(index);
  holder->transform().SetLocalPosition(Vec3(0));
  holder->SetLayer(Layers::NameToLayer("PatrolObject"));
  auto* car = holder->AddComponent<CarPathFollowObject>();
  auto* box = holder->AddComponent<BoxCollider>();
  box->SetTrigger(true);
  box->SetCenter(kTriggerCenter);
  box->SetSize(carType == CarType::CarType_Bus ? kBusTriggerSize : kCarTriggerSize);
  // With no template the holder still drives and reports contacts, just without a model; the gap
  // is logged once per name.
  if (GameObject* model = Instantiate(kTemplateFolder + name, &holder->transform()))
    model->name = name;
  else
    Log::Once("CarPathObject-template-" + name, "CarPathObject: the car template " + name + " is missing");
  // Moved by the path, not by the physics world; the body makes its trigger box report contacts.
  auto* body = holder->AddComponent<Rigidbody>();
  body->SetKinematic(true);
  body->SetUseGravity(false);
  if (isTutorial && IsSoleSmallest(index)) Instantiate(kTutorialTarget, &holder->transform());
  return car;
}

// A tie counts as not smallest: for 30, 10, 20 index 1 gets the tutorial target, while for 10, 40,
// 10 no car does.
bool CarPathObject::IsSoleSmallest(int index) const {
  for (int j = 0; j < static_cast<int>(distanceTravelledList.size()); ++j)
    if (j != index && distanceTravelledList[j] <= distanceTravelledList[index]) return false;
  return true;
}

// ---- mission overtaking

void CarPathObject::Update() {
  if (!isMission || _left) return;
  updateTimer += Time::deltaTime();
  // A long frame may cover several check delays, and each gets its own test. The loop also ends
  // when a test makes the path leave the mission.
  while (updateTimer > MetaInfo::carDistanceCheckDelay && !_left) {
    updateTimer -= MetaInfo::carDistanceCheckDelay;
    CheckOvertaking();
  }
}

// Translates a distance along the road into one along this path; false means there is nothing to
// translate with, and onPath is left untouched.
bool CarPathObject::PlayerDistanceOnPath(float roadDistance, float& onPath) const {
  // Also refuses distances no road has (and NaN), which the integer step below cannot take.
  if (centerDistanceList.empty() || !(std::abs(roadDistance) < 1e9f)) return false;
  // Rounds down to the table's step: 75 gives key 50, and the result lies halfway between the
  // entries for 50 and 100. If either neighbour is missing, as for 110 on a table ending at 100,
  // the last entry is used as it is.
  const float key = static_cast<float>(static_cast<int>(roadDistance) / 50 * 50);
  const auto low = centerDistanceList.find(key);
  const auto high = centerDistanceList.find(key + kCenterStep);
  if (low != centerDistanceList.end() && high != centerDistanceList.end())
    onPath = std::lerp(low->second, high->second, (roadDistance - key) / kCenterStep);
  else
    onPath = std::prev(centerDistanceList.end())->second;
  return true;
}

void CarPathObject::CheckOvertaking() {
  // SetUpCars may have run before there was a player car, so the search is repeated at each test
  // until one is found.
  if (!playerInfo) playerInfo = RunPlayerCar::Find();
  RunPlayerCar* player = playerInfo.Get();
  const VertexPath* path = OwnPath();
  float playerOnPath = 0;
  if (!player || !path || path->length() <= 0 || !PlayerDistanceOnPath(player->GetDistance(), playerOnPath)) return;
  const auto [clearFrom, clearTo] = MetaInfo::carMObjectClearDistance;
  // After a removal the next car slides into this index and waits for the next test.
  for (int i = 0; i < transform().childCount(); ++i) {
    GameObject& child = transform().GetChild(i)->gameObject();
    auto* car = child.GetComponent<CarPathFollowObject>();
    if (!car) continue;
    // The car's distance grows over laps and is wrapped to the path first. On a path of 500, a car
    // that has driven 1210 is at 210; with the player at 200 this gives 10. Positive values mean
    // the car is farther along the path than the player.
    const float behind = std::fmod(car->distanceTravelled, path->length()) - playerOnPath;
    // Both ends of the clear range count as inside it.
    if (behind < clearFrom || behind > clearTo) continue;
    // Removed at once, because the loop and the test for an empty path below rely on childCount
    // being up to date.
    DestroyImmediate(&child);
    ReportClearedUnit();
  }
  if (transform().childCount() == 0) LeaveMission();
}

// The flag goes up first, so the loop in Update stops and later frames do nothing. The closing
// report comes on top of the one already made for each car.
void CarPathObject::LeaveMission() {
  _left = true;
  // Out of the group first, so that the mission count no longer sees this path.
  Transform* group = transform().parent();
  transform().SetParent(group ? group->parent() : nullptr, true);
  Destroy(&gameObject());
  ReportClearedUnit();
}

// ---- car-path info

const VertexPath* CarPathObject::OwnPath() const {
  const auto* holder = GetComponent<PathCreator>();
  return holder ? &holder->path() : nullptr;
}

// The road is the path on the generator's root plane or, without a generator, on the object named
// "Plane"; null if neither carries a path.
const VertexPath* CarPathObject::RoadPath() {
  auto* generator = GetComponent<GeneratePath>();
  GameObject* root = generator ? generator->RootPlane() : GameObject::Find("Plane");
  const auto* holder = root ? root->GetComponent<PathCreator>() : nullptr;
  return holder ? &holder->path() : nullptr;
}

const std::map<float, float>& CarPathObject::GetCenterDistanceList() {
  if (centerDistanceList.empty()) SetCenterDistanceList();
  return centerDistanceList;
}

// One call to SetBlinkArea fills both lists. If only one side has entries, asking for the other
// calls it again, and isCheckBlockIndex keeps it from adding the first side's entries twice.
const std::vector<int>& CarPathObject::GetLeftBlinkList() {
  if (leftBlinkIndex.empty()) SetBlinkArea();
  return leftBlinkIndex;
}

const std::vector<int>& CarPathObject::GetRightBlinkList() {
  if (rightBlinkIndex.empty()) SetBlinkArea();
  return rightBlinkIndex;
}

// Samples the road every 50 units and notes how far along this path the nearest point lies; a road
// 120 long gives keys 0, 50 and 100. Paths outside a mission keep an empty table, and one that is
// already filled is left as it is.
void CarPathObject::SetCenterDistanceList() {
  if (!isMission || !centerDistanceList.empty()) return;
  const VertexPath* road = RoadPath();
  const VertexPath* own = OwnPath();
  if (!road || !own || road->length() <= 0) return;
  for (float k = 0; k < road->length(); k += kCenterStep) {
    const float along = own->GetClosestDistanceAlongPath(road->GetPointAtDistance(k));
    // The start is fixed at 0 rather than measured; the other entries are rounded to whole units.
    centerDistanceList[k] = k == 0 ? 0.f : std::nearbyint(along);
  }
}

// First collects path vertices near obstacles standing in this lane, then keeps those where the
// path is off its lane band and heading away from the road's direction. Returning early for a
// missing path leaves isCheckBlockIndex unset, so a later call tries again.
void CarPathObject::SetBlinkArea() {
  if (isCheckBlockIndex) return;
  const VertexPath* road = RoadPath();
  const VertexPath* own = OwnPath();
  GameObject* objects = GameObject::Find("Object");
  if (!road || !own || own->NumPoints() < 2) return;
  auto* generator = GetComponent<GeneratePath>();
  const float halfWidth = LaneHalfWidth(generator ? generator->laneType : LaneType::LaneCenter);
  std::vector<int> candidates;
  if (objects)
    for (Transform* child : objects->transform().children())
      for (const BlockKind& kind : kBlocks)
        if (FirstWord(child->gameObject().name) == kind.name)
          AddBlinkCandidates(*child, kind.tolerance, halfWidth, *road, *own, candidates);
  for (int i : candidates) {
    const Vec3 vertex = own->GetPoint(i), following = own->GetPoint(i + 1);
    const Vec3 onRoad = road->GetClosestPointOnPath(vertex);
    const float offRoad = glm::length(vertex - onRoad);
    if (offRoad >= halfWidth - 1 && offRoad <= halfWidth + 1) continue;  // still in its lane band
    const Vec3 roadStep = road->GetClosestPointOnPath(following) - onRoad;
    const Vec3 pathStep = following - vertex;
    // Adding half a turn and wrapping at 180 degrees sorts the sides. With the road at 0 degrees,
    // a path at -10 gives 190, wrapped to 10, which is right; a path at 10 gives 170, which is
    // left. Angles under 2.5 degrees to either side count as straight on.
    const float angle = std::fmod(std::atan2(roadStep.z, roadStep.x) + kPi - std::atan2(pathStep.z, pathStep.x), kPi);
    if (angle >= kMinSwerve && angle < kPi / 2) rightBlinkIndex.push_back(i);
    if (angle > kPi / 2 && angle <= kMaxSwerve) leftBlinkIndex.push_back(i);
  }
  isCheckBlockIndex = true;
}

// Only a block about half a lane width from the road line counts: with a half width of 4, a
// tolerance of 1 takes blocks 3 to 5 away.
void CarPathObject::AddBlinkCandidates(const Transform& block, float tolerance, float halfWidth, const VertexPath& road,
                                       const VertexPath& own, std::vector<int>& candidates) const {
  const Vec3 at = block.position();
  const float fromRoad = glm::length(at - road.GetClosestPointOnPath(at));
  if (fromRoad < halfWidth - tolerance || fromRoad > halfWidth + tolerance) return;
  const int previous = own.GetIndexAtDistance(own.GetClosestDistanceAlongPath(at)).previousIndex;
  // Starting from an even vertex and stepping by two keeps the candidates even, as
  // UpdateIndicators expects. A block at vertex 101 gives 30 to 128, less what falls outside the
  // path; the last vertex is left out because SetBlinkArea also reads the one after each
  // candidate.
  const int even = previous / 2 * 2;
  const int count = own.NumPoints();
  // From 70 vertices before the block to 28 after it: the swerve out and back in.
  for (int i = even - 70; i <= even + 28; i += 2)
    if (i + 20 >= 0 && i + 20 <= count && i >= 0 && i + 1 < count) candidates.push_back(i);
}

bool CarPathObject::WriteCarPathList(int stageNum) {
  return WriteCarPathList(stageNum, MainManager::Instance()->fileManager());
}

// Only the first child of the group writes, and it writes for all its siblings, so calling this on
// each path still saves the file once. Records follow sibling order, and children without a
// CarPathObject get none. False covers a missing parent, a path that is not first and records with
// no entries, as well as what the file manager reports.
bool CarPathObject::WriteCarPathList(int stageNum, FileManager& fileManager) {
  Transform* parent = transform().parent();
  if (!parent || parent->GetChild(0) != &transform()) return false;
  CarPathList records;
  for (Transform* sibling : parent->children()) {
    auto* path = sibling->gameObject().GetComponent<CarPathObject>();
    if (!path) continue;
    CarPath& record = records.list.emplace_back();
    // These getters compute what is still empty, so gathering the records also fills the siblings'
    // own lists.
    record.centerDistanceList = path->GetCenterDistanceList();
    record.leftBlinkList = path->GetLeftBlinkList();
    record.rightBlinkList = path->GetRightBlinkList();
  }
  if (records.EntryCount() == 0) return false;
  return fileManager.WriteCarPathInfo(records, stageNum);
}

}  // namespace holm
