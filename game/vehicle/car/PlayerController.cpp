/*
 * Sets up the player's car and drives it through a VehicleController on the same object. Start
 * calls SetCar, which swaps in the chosen car's model and then fits wheels, layers, probes,
 * mirrors, sounds and mass to it. Each physics step turns the HUD controls into kit inputs through
 * DriveInputs and watches the road edge, while Update holds the car to the maxSpeed that
 * SetCarStatus sets. Crashes and faults go to RunReports, and crashImmunDistance, lowered in
 * FixedUpdate, holds back repeated crash counts.
 */
#include "game/vehicle/car/PlayerController.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/path/PathCreator.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/template/TemplateInstantiator.h"
#include "engine/vehicle/VehicleAudio.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelCollider.h"
#include "game/data/MetaInfo.h"
#include "game/data/Units.h"
#include "game/progress/MainManager.h"
#include "game/vehicle/car/DriveInputs.h"
#include "game/world/RunReports.h"

namespace holm {

namespace {
// Wheel visuals and colliders by axle, front first.
constexpr std::array<const char*, 4> kLeftWheels{"Wheel_Front_L", "Wheel_Rear_L", "Wheel_Rear_L1", "Wheel_Rear_L2"};
// Both wheel lists share the axle index, so an entry must name the same axle on either side.
constexpr std::array<const char*, 4> kRightWheels{"Wheel_Front_R", "Wheel_Rear_R", "Wheel_Rear_R1", "Wheel_Rear_R2"};
// The order is tied to the car table: PlaceMirrors reads entries 2j and 2j + 1 for the mirror at
// index j.
constexpr std::array<const char*, 3> kMirrors{"LeftCamera", "RightCamera", "BackCamera"};
// The model is placed after the wheel colliders, the probes and the mirror cameras.
constexpr int kModelChild = 3;
// One unit below the origin, which makes the car harder to tip over.
const Vec3 kCenterOfMass{0, -1, 0};

// Depth first: an earlier child's whole subtree is searched before the next sibling, and the root
// itself is not tested.
GameObject* FindDeep(Transform& root, const std::string& name) {
  for (Transform* child : root.children()) {
    if (child->gameObject().name == name) return &child->gameObject();
    if (GameObject* found = FindDeep(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

void PlayerController::Describe(ComponentTypeBuilder<PlayerController>& t) {
  t.Field("crashImmunDistance", &PlayerController::crashImmunDistance)
      .Field("maxSpeed", &PlayerController::maxSpeed)
      .Field("carMasses", &PlayerController::carMasses);
}

void PlayerController::Awake() {
  // Must come first, since SetCarStatus reads and writes the kit's settings through target.
  target = GetComponent<VehicleController>();
  SetCarStatus(false, false);
}

void PlayerController::Start() {
  SetCar();
  Routines::Start(*this, DistanceCheck());
}

Transform* PlayerController::Body() const { return transform().childCount() > 0 ? transform().GetChild(0) : nullptr; }

Rigidbody* PlayerController::body() const { return GetComponent<Rigidbody>(); }

// The model goes in first because the wheels, the layer and the brake lights are all taken from
// it. A bad car index returns before anything changes, so the previous model stays.
void PlayerController::SetCar() {
  const int carIndex = MainManager::Instance()->GetCarIndex();
  if (carIndex < 0 || carIndex >= static_cast<int>(MetaInfo::playerCarList.size())) {
    Log::Error("PlayerController: no car {} to drive", carIndex);
    return;
  }
  PlaceModel(carIndex);
  Transform* bodyRoot = Body();
  GameObject* model = carObject.Get();
  if (!bodyRoot || !model) return;
  if (Transform* colliders = bodyRoot->Find("Wheel Colliders")) WireWheels(*colliders, model->transform());
  if (VehicleController* kit = target.Get()) kit->SetEnabled(true);
  const int player = Layers::NameToLayer("Player");
  model->SetLayer(player);
  for (Transform* child : model->transform().children()) child->gameObject().SetLayer(player);
  PlaceProbes(carIndex);
  PlaceMirrors(carIndex);
  AssignSounds();
  if (Rigidbody* rb = body()) {
    // A car beyond the end of carMasses keeps the mass the body already has.
    if (carIndex < static_cast<int>(carMasses.size())) rb->SetMass(carMasses[carIndex]);
    rb->SetCenterOfMass(kCenterOfMass);
  }
  Transform* fourth = bodyRoot->childCount() > kModelChild ? bodyRoot->GetChild(kModelChild) : nullptr;
  // Stays null when the model has no such object, and SetBrakeLights then does nothing.
  _brakeLights = fourth ? FindDeep(*fourth, "break") : nullptr;
}

void PlayerController::PlaceModel(int carIndex) {
  // At once, not at the end of the frame: the new model must be the body's fourth child now.
  if (GameObject* old = carObject.Get()) DestroyImmediate(old);
  // Cleared so that a return without a body leaves null here, which SetCar tests.
  carObject = nullptr;
  Transform* bodyRoot = Body();
  if (!bodyRoot) {
    Log::Error("PlayerController: the car has no body to put its model under");
    return;
  }
  const std::string path = std::string("Prefabs/InGame/Object/") + MetaInfo::playerCarList[carIndex];
  carObject = Instantiate(path, bodyRoot);
  if (!carObject) Log::Error("PlayerController: no car model {}", path);
}

// Switches all colliders off, then turns on those whose axle the model has. The first axle lacking
// a visual on either side ends the work: a model with only Wheel_Front and Wheel_Rear pairs fills
// slots 0 to 3, and the L1/R1 and L2/R2 colliders stay inactive.
void PlayerController::WireWheels(Transform& colliders, Transform& model) {
  VehicleController* kit = target.Get();
  if (!kit) return;
  kit->wheels.clear();
  for (Transform* child : colliders.children()) child->gameObject().SetActive(false);
  for (size_t axle = 0; axle < kLeftWheels.size(); ++axle) {
    const char* names[2] = {kLeftWheels[axle], kRightWheels[axle]};
    Transform* visuals[2] = {model.Find(names[0]), model.Find(names[1])};
    Transform* wheelObjects[2] = {colliders.Find(names[0]), colliders.Find(names[1])};
    if (!visuals[0] || !visuals[1]) return;
    for (int side = 0; side < 2; ++side) {
      WheelCollider* wheel =
          wheelObjects[side] ? wheelObjects[side]->gameObject().GetComponent<WheelCollider>() : nullptr;
      if (!wheel) {
        Log::Error("PlayerController: no wheel collider {}", names[side]);
        return;
      }
      wheelObjects[side]->SetPosition(visuals[side]->position());
      wheelObjects[side]->gameObject().SetActive(true);
      // The tyre's own size, so the car stands on its wheels however big they are.
      if (auto* mesh = visuals[side]->gameObject().GetComponent<MeshRenderer>())
        wheel->SetRadius(mesh->worldBounds().extents().y);
      // Slots run left then right, front axle first: the right wheel of the second axle is 2 * 1 +
      // 1 = 3.
      kit->SetWheel(static_cast<int>(2 * axle) + side, wheel, visuals[side]);
    }
  }
}

void PlayerController::PlaceProbes(int carIndex) {
  Transform* probes = Body() ? Body()->Find("Car_Collider") : nullptr;
  if (!probes) return;
  // A probe without an entry in the car's data keeps its present place.
  for (int k = 0; k < probes->childCount(); ++k)
    if (std::optional<Vec3> spot = MainManager::Instance()->GetCarParkingArea(carIndex, k))
      probes->GetChild(k)->SetLocalPosition(*spot);
}

void PlayerController::PlaceMirrors(int carIndex) {
  Transform* root = Body() ? Body()->Find("CameraRoot") : nullptr;
  if (!root) return;
  MainManager* main = MainManager::Instance();
  // Position and angles alternate: 0 and 1 for the left mirror, 2 and 3 for the right, 4 and 5 for
  // the back. Entries 6 and 7 belong to the driver's seat in CameraControlButton.
  for (int j = 0; j < static_cast<int>(kMirrors.size()); ++j) {
    Transform* mirror = root->Find(kMirrors[j]);
    if (!mirror) continue;
    if (std::optional<Vec3> spot = main->GetCarCamera(carIndex, 2 * j)) mirror->SetLocalPosition(*spot);
    if (std::optional<Vec3> euler = main->GetCarCamera(carIndex, 2 * j + 1)) mirror->SetLocalEulerAngles(*euler);
  }
}

void PlayerController::AssignSounds() {
  auto* audio = GetComponent<VehicleAudio>();
  if (!audio) return;
  // The car's own child is preferred; the search by name through the scene is the fallback.
  Transform* sources = transform().Find("EngineAudio");
  if (!sources) {
    GameObject* named = GameObject::Find("EngineAudio");
    sources = named ? &named->transform() : nullptr;
  }
  if (sources)
    audio->AssignSources(*sources);
  else
    Log::Warn("PlayerController: no EngineAudio for the car's sounds");
}

// Later steps win: the car's driving values come first, the hold brake goes over them when isStop
// is set, and the parking cap replaces topSpeed at the end. Without driving values, maxSpeed and
// the kit's settings keep their current values apart from those two overrides.
void PlayerController::SetCarStatus(bool isStop, bool isParkingArea) {
  VehicleController* kit = target.Get();
  VehicleSettings settings = kit ? kit->settings() : VehicleSettings{};
  const std::optional<CarPhysics> physics =
      MainManager::Instance()->GetCarPhysics(MainManager::Instance()->GetCarIndex());
  if (!physics) {
    Log::Error("PlayerController: no driving values for car {}", MainManager::Instance()->GetCarIndex());
  } else {
    maxSpeed = physics->topSpeed;
    settings = physics->Tuned(settings);
  }
  if (isStop) {
    settings.maxBrakeForce = kHoldBrakeForce;
    settings.brakeForceToMaxSlip = kHoldBrakeForceToMaxSlip;
  }
  if (kit) kit->SetSettings(settings);
  if (isParkingArea) maxSpeed = MetaInfo::parkingAreaMaxSpeed;
}

void PlayerController::SetButton() {
  gearButton = RunControl::Find("btnGear");
  handleButton = RunControl::Find("btnHand");
  breakAccelButton = RunControl::Find("btnBreakAccel");
}

// The flag also reaches DriveInputs, which gives a held car no drive. Passing false for the
// parking area means that both pausing and resuming set maxSpeed back to the car's topSpeed.
void PlayerController::SetPauseCar(bool isPauseCar) {
  _isPauseCar = isPauseCar;
  SetCarStatus(isPauseCar, false);
}

// In units per second, not km/h, and without a sign: rolling backward also reads as positive.
float PlayerController::GetSpeed() const {
  const Rigidbody* rb = body();
  return rb ? glm::length(rb->velocity()) : 0;
}

float PlayerController::GetEngineRpm() const {
  const auto* audio = GetComponent<VehicleAudio>();
  return audio ? audio->engineRPM() : 0;
}

void PlayerController::FixedUpdate() {
  // The gear lever stands for all three controls: until it is found, each step only repeats the
  // lookup and sends nothing to the kit. A missing wheel or pedal control counts as no steering or
  // no pedal.
  RunControl* gear = gearButton.Get();
  if (!gear) {
    SetButton();
    return;
  }
  VehicleController* kit = target.Get();
  if (!kit) return;
  const float axis = handleButton ? handleButton->GetAxis() : 0;
  const int pedal = breakAccelButton ? breakAccelButton->GetState() : DriveInputs::kNoPedal;
  const DriveInputs inputs = DriveInputs::From(gear->GetState(), pedal, kit->forwardSpeed(), _isPauseCar);
  SetBrakeLights(inputs.brakeLights);
  if (crashImmunDistance > 0)
    if (const Rigidbody* rb = body()) crashImmunDistance -= glm::length(rb->velocity());
  // The kit's steering has the opposite sign to the control's axis.
  kit->SetSteering(-axis);
  kit->SetThrottle(inputs.throttle);
  kit->SetBrake(inputs.brake);
  kit->SetHandbrake(inputs.handbrake);
  WatchRoadEdge();
}

void PlayerController::WatchRoadEdge() {
  RunReports* run = RunReports::Find();
  // Outside GP_PLAYING the edge check is not fed at all, so no fault can be reported from here.
  if (!run || run->GetGamePhase() != GamePhase::GP_PLAYING) return;
  if (!_roadEdge.HasRoad())
    if (GameObject* plane = GameObject::Find("Plane")) _roadEdge.SetRoad(&plane->transform());
  const Vec3 position = transform().position();
  if (_roadEdge.Left(position, Time::fixedDeltaTime())) run->AddFault(position, RunFault::FellOff);
}

void PlayerController::SetBrakeLights(bool isOn) {
  // Called every physics step, so the object is touched only when its state really changes.
  GameObject* lights = _brakeLights.Get();
  if (lights && lights->activeSelf() != isOn) lights->SetActive(isOn);
}

void PlayerController::Update() {
  Rigidbody* rb = body();
  if (!rb) return;
  const Vec3 velocity = rb->velocity();
  const float speed = glm::length(velocity);
  const float cap = maxSpeed / kKmhPerMps;
  // Scales the whole vector, so the direction is kept. With maxSpeed 36 km/h the cap is 10 m/s,
  // and a car at 12 m/s is multiplied by 10/12.
  if (speed * kKmhPerMps > maxSpeed && speed > 0) rb->SetVelocity(velocity * (cap / speed));
}

Routine PlayerController::DistanceCheck() {
  for (;;) {
    // Waiting comes first, so the first measurement is one delay after Start.
    co_await WaitForSeconds(MetaInfo::carDistanceCheckDelay);
    MeasureDistance();
  }
}

PathCreator* PlayerController::RoadPath() {
  // Looked up again for as long as the handle is empty, so a road that appears after the car is
  // still found.
  if (!_roadPath) {
    GameObject* plane = GameObject::Find("Plane");
    _roadPath = plane ? plane->GetComponent<PathCreator>() : nullptr;
  }
  return _roadPath.Get();
}

void PlayerController::MeasureDistance() {
  PathCreator* road = RoadPath();
  if (!road) {
    Log::Once("player-car-no-road", "PlayerController: no road path on Plane; the car's road distance stays put");
    return;
  }
  travelledPosition = transform().position();
  // This is a place along the road, not a sum of metres driven: going back along the road makes it
  // smaller.
  travelledDistance = road->path().GetClosestDistanceAlongPath(travelledPosition);
}

void PlayerController::OnCollisionEnter(const Collision& collision) {
  // Bumps return before the immunity is touched, so driving over one neither counts as a crash nor
  // stops the car.
  if (collision.gameObject && collision.gameObject->name.find("Object_Bump") != std::string::npos) return;
  Log::Info("crashImmunDistance {}", crashImmunDistance);
  // A hit during immunity is dropped entirely: it is not counted, the immunity is not renewed and
  // the velocity is left alone.
  if (crashImmunDistance > 0) return;
  // A collision without contact points is reported at the car's own position.
  const Vec3 point = collision.contacts.empty() ? transform().position() : collision.contacts.front().point;
  if (RunReports* run = RunReports::Find()) run->AddCrashCount(point);
  // Renewed even when there is no RunReports to count the crash.
  crashImmunDistance = MetaInfo::crashImmunDistance;
  if (Rigidbody* rb = body()) rb->SetVelocity(Vec3(0));
}

}  // namespace holm
