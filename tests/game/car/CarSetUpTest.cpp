// Dressing the car template with the chosen car: model, wheels by axle, layers, probes, mirrors,
// sounds, mass and centre of mass, and the driving values from upgrades and level.
#include "CarFixture.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/VehicleAudio.h"
#include "engine/vehicle/WheelCollider.h"

namespace holm::cartest {
namespace {

// The body must stay the root's first child: the tests below reach the wheel colliders, probes and
// mirror cameras by paths relative to it.
Transform* BodyOf(PlayerController& car) { return car.transform().GetChild(0); }

// Checks the template as loaded: no frame runs before DestroyImmediate and MakeCar is not used, so
// no model has been wired yet and the vehicle controller must still be off.
TEST_F(CarTest, TheTemplateLoadsCleanlyWithThePartsTheSetUpLooksFor) {
  LogCapture log;
  GameObject* playerCar = Instantiate("Prefabs/InGame/Player/PlayerCar");
  ASSERT_NE(playerCar, nullptr);
  // The streamed message is evaluated only when the expectation fails, so front() is not reached
  // with an empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  EXPECT_EQ(playerCar->layer(), Layers::NameToLayer("Player"));
  ASSERT_NE(playerCar->GetComponent<Rigidbody>(), nullptr);
  auto* vehicle = playerCar->GetComponent<VehicleController>();
  ASSERT_NE(vehicle, nullptr);
  EXPECT_FALSE(vehicle->enabled()) << "switched on once the model is wired";
  EXPECT_NE(playerCar->GetComponent<VehicleAudio>(), nullptr);
  EXPECT_NE(playerCar->GetComponent<PlayerController>(), nullptr);
  // The camera control places these two.
  ASSERT_NE(playerCar->transform().Find("MainCameraPivot/MainCameraTarget"), nullptr);
  EXPECT_TRUE(playerCar->transform().Find("MainCameraPivot")->gameObject().components().empty());

  Transform& body = *playerCar->transform().GetChild(0);
  // The template carries colliders for four axles, although the cars checked below use two; the
  // set-up switches the others off.
  for (const char* wheelName : {"Wheel_Front_L", "Wheel_Rear_L", "Wheel_Rear_L1", "Wheel_Rear_L2", "Wheel_Front_R",
                                "Wheel_Rear_R", "Wheel_Rear_R1", "Wheel_Rear_R2"}) {
    Transform* w = body.Find(std::string("Wheel Colliders/") + wheelName);
    ASSERT_NE(w, nullptr) << wheelName;
    EXPECT_NE(w->gameObject().GetComponent<WheelCollider>(), nullptr) << wheelName;
  }
  Transform* probes = body.Find("Car_Collider");
  ASSERT_NE(probes, nullptr);
  // One probe per parking point of the table: the set-up places child k at point k.
  ASSERT_EQ(probes->childCount(), 4);
  for (int k = 0; k < 4; ++k) {
    auto* probe = probes->GetChild(k)->gameObject().GetComponent<BoxCollider>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->isTrigger());
  }
  for (const char* mirror : {"LeftCamera", "RightCamera", "BackCamera"}) {
    Transform* m = body.Find(std::string("CameraRoot/") + mirror);
    ASSERT_NE(m, nullptr) << mirror;
    auto* camera = m->gameObject().GetComponent<Camera>();
    ASSERT_NE(camera, nullptr) << mirror;
    EXPECT_NE(camera->targetTexture, nullptr) << mirror << " draws into its own picture, not the screen";
  }
  Transform* engineAudio = playerCar->transform().Find("EngineAudio");
  ASSERT_NE(engineAudio, nullptr);
  for (const char* source : {"AudioClip Template", "Engine", "Engine Turbo", "Transmission", "Tire Skid",
                             "Tire Offroad", "Hard Body Drag", "Soft Body Drag", "Wind"}) {
    Transform* s = engineAudio->Find(source);
    ASSERT_NE(s, nullptr) << source;
    auto* player = s->gameObject().GetComponent<AudioSource>();
    ASSERT_NE(player, nullptr) << source;
    // Wrapping source in std::string compares the text, where two char pointers would compare
    // addresses. The template source is asked for neither a loop nor a clip.
    if (std::string(source) != "AudioClip Template") {
      EXPECT_TRUE(player->loop()) << source;
      EXPECT_NE(player->clip(), nullptr) << source;
    }
  }
  DestroyImmediate(playerCar);
}

// Runs the whole set-up through MakeCar and compares it with what MainManager returns for the same
// index. Each car is destroyed before the next is made on the same spot.
TEST_F(CarTest, TheChosenCarsModelIsWiredWithItsTableValues) {
  struct Case {
    int carIndex;
    float mass;
  };
  for (const Case c : {Case{0, 1100}, Case{6, 2100}, Case{17, 2300}}) {
    const char* name = MetaInfo::playerCarList[c.carIndex];
    SCOPED_TRACE(name);
    ASSERT_NE(MakeCar(c.carIndex), nullptr);
    GameObject* model = car->carObject.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name, name);
    Transform& body = *BodyOf(*car);
    EXPECT_EQ(body.GetChild(3), &model->transform()) << "the model is the body's fourth child";

    // Has to be fatal, since the loop below indexes wheels 0 to 3.
    ASSERT_EQ(kit->wheels.size(), 4u);
    const char* order[] = {"Wheel_Front_L", "Wheel_Front_R", "Wheel_Rear_L", "Wheel_Rear_R"};
    for (int i = 0; i < 4; ++i) {
      WheelCollider* collider = kit->wheels[i].collider.Get();
      ASSERT_NE(collider, nullptr);
      EXPECT_EQ(collider->gameObject().name, order[i]);
      EXPECT_TRUE(collider->gameObject().activeSelf());
      EXPECT_EQ(kit->wheels[i].model.Get(), model->transform().Find(order[i]));
      EXPECT_TRUE(collider->isGrounded()) << order[i];
    }
    EXPECT_FALSE(body.Find("Wheel Colliders/Wheel_Rear_L1")->gameObject().activeSelf());
    EXPECT_TRUE(kit->enabled());

    const int player = Layers::NameToLayer("Player");
    EXPECT_EQ(model->layer(), player);
    for (Transform* child : model->transform().children()) EXPECT_EQ(child->gameObject().layer(), player);

    Transform* probes = body.Find("Car_Collider");
    // Child k is matched with table point k by index alone, so the order of the probes in the
    // template matters, and the table needs a point for each child.
    for (int k = 0; k < probes->childCount(); ++k)
      EXPECT_EQ(probes->GetChild(k)->localPosition(), *main->GetCarParkingArea(c.carIndex, k)) << k;
    const char* mirrors[] = {"LeftCamera", "RightCamera", "BackCamera"};
    // The camera table alternates position and angles: mirror j has its position at 2j and its
    // Euler angles at 2j + 1, so BackCamera, j = 2, reads entries 4 and 5.
    for (int j = 0; j < 3; ++j) {
      Transform* mirror = body.Find(std::string("CameraRoot/") + mirrors[j]);
      EXPECT_EQ(mirror->localPosition(), *main->GetCarCamera(c.carIndex, 2 * j)) << mirrors[j];
      const Quat want = Math::Euler(*main->GetCarCamera(c.carIndex, 2 * j + 1));
      // A quaternion and its negative are the same rotation, hence the absolute value. A dot
      // product above 0.9999 means the two rotations differ by less than about 1.6 degrees.
      EXPECT_GT(std::abs(glm::dot(mirror->localRotation(), want)), 0.9999f) << mirrors[j];
    }

    auto* sound = car->GetComponent<VehicleAudio>();
    Transform* sources = car->transform().Find("EngineAudio");
    EXPECT_EQ(sound->source(VehicleSound::Engine), sources->Find("Engine")->gameObject().GetComponent<AudioSource>());
    EXPECT_EQ(sound->source(VehicleSound::Wind), sources->Find("Wind")->gameObject().GetComponent<AudioSource>());

    EXPECT_FLOAT_EQ(rb->mass(), c.mass);
    EXPECT_EQ(rb->centerOfMass(), Vec3(0, -1, 0));

    const CarPhysics values = *main->GetCarPhysics(c.carIndex);
    // Two separate limits: the kit's maxForwardSpeed is in metres per second, while the car's
    // maxSpeed, taken from topSpeed, is in km/h.
    EXPECT_FLOAT_EQ(kit->settings().maxForwardSpeed, values.maxForwardSpeed);
    EXPECT_FLOAT_EQ(car->maxSpeed, values.topSpeed);
    EXPECT_FLOAT_EQ(kit->settings().maxBrakeForce, values.maxBrakeForce);
    EXPECT_FLOAT_EQ(kit->settings().brakeForceToMaxSlip, values.brakeForceToMaxSlip);
    EXPECT_FLOAT_EQ(kit->settings().tireFriction, values.tireFriction);
    EXPECT_FLOAT_EQ(kit->settings().forceCurveShape, values.tireForceCurveShape);
    DestroyImmediate(&car->gameObject());
  }
}

TEST_F(CarTest, UpgradesAndTheCarsLevelRaiseTheDrivingValues) {
  ASSERT_NE(MakeCar(0), nullptr);
  const float baseBrake = kit->settings().maxBrakeForce;
  const float baseTop = car->maxSpeed;
  // z is the brake level, as in MakeCar, here 9; x = 3 is the top speed level behind the expected
  // value below.
  main->GetUserInfo().carUpgradeList[0] = Vec4(3, 2, 9, 4);
  main->GetUserInfo().carExpList[0] = 100000;  // capped: level 3
  car->SetCarStatus(false, false);
  // The shipped table: brake level 9 is 2700 N, level 3 adds 180 N; top speed level 3 is 69 km/h + 6.
  EXPECT_FLOAT_EQ(kit->settings().maxBrakeForce, 2700 + 180);
  EXPECT_FLOAT_EQ(car->maxSpeed, 69 + 6);
  EXPECT_GT(kit->settings().maxBrakeForce, baseBrake);
  EXPECT_GT(car->maxSpeed, baseTop);
}

// Models made for the test: the first car's model with extra rear wheels, written over the shipped one.
class AxleTest : public CarTest {
 protected:
  // Must be called before MakeCar, which instantiates the model. It copies the shipped
  // Wheel_Rear_L node once per extra name and mounts the result over the shipped assets under the
  // same path, so the set-up finds it by the usual name. It returns void because ASSERT_FALSE
  // needs that.
  void UseModel(const std::vector<std::string>& extraWheels) {
    const std::string name = MetaInfo::playerCarList[0];
    std::ifstream in(std::string(HOLM_ASSETS_DIR) + "/Prefabs/InGame/Object/" + name + ".json");
    nlohmann::json model = nlohmann::json::parse(in);
    nlohmann::json rear;
    for (const auto& child : model["children"])
      if (child.value("name", "") == "Wheel_Rear_L") rear = child;
    ASSERT_FALSE(rear.is_null());
    float z = rear["transform"]["position"][2].get<float>();
    for (const std::string& extraWheel : extraWheels) {
      nlohmann::json copy = rear;
      copy["name"] = extraWheel;
      const bool right = extraWheel.find("_R") != std::string::npos;
      copy["transform"]["position"][0] = right ? 0.73f : -0.73f;
      // Forward is +z, so subtracting puts the wheel behind the rear axle: a name ending in 1
      // gives 0.7, one ending in 2 gives 1.4.
      copy["transform"]["position"][2] = z - (extraWheel.back() == '2' ? 1.4f : 0.7f);
      model["children"].push_back(copy);
    }
    std::filesystem::create_directories(dataDir.path() / "models/Prefabs/InGame/Object");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is mounted.
    std::ofstream(dataDir.path() / "models/Prefabs/InGame/Object" / (name + ".json")) << model.dump();
    MountAssets(dataDir.path() / "models");
  }
  // The resource store outlives a single test, so the shipped assets are mounted again without the
  // extra folder. This runs before the base class members are destroyed, while dataDir still
  // exists.
  ~AxleTest() override { MountAssets(); }

  std::vector<std::string> WiredNames() const {
    std::vector<std::string> names;
    // A wheel without a collider is listed as "?", so the comparison fails with a readable list
    // instead of dereferencing null.
    for (const VehicleWheel& w : kit->wheels) names.push_back(w.collider ? w.collider->gameObject().name : "?");
    return names;
  }
};

TEST_F(AxleTest, AThirdAxleIsWiredWhenBothItsWheelsExist) {
  UseModel({"Wheel_Rear_L1", "Wheel_Rear_R1"});
  ASSERT_NE(MakeCar(), nullptr);
  EXPECT_EQ(WiredNames(), (std::vector<std::string>{"Wheel_Front_L", "Wheel_Front_R", "Wheel_Rear_L", "Wheel_Rear_R",
                                                    "Wheel_Rear_L1", "Wheel_Rear_R1"}));
  // Each collider stands over its wheel (the visual itself rides the suspension below it).
  for (const VehicleWheel& w : kit->wheels) {
    const Vec3 offset = w.collider->transform().position() - w.model->position();
    EXPECT_LT(std::hypot(offset.x, offset.z), 0.01f) << w.collider->gameObject().name;
  }
}

// Wheel_Rear_R1 is missing, so L1 has no partner and its axle is not wired. The search ends there:
// the fourth axle is left out too, although both L2 and R2 exist.
TEST_F(AxleTest, AModelLackingTheRightWheelOfTheThirdAxleStopsAfterTwo) {
  UseModel({"Wheel_Rear_L1", "Wheel_Rear_L2", "Wheel_Rear_R2"});
  ASSERT_NE(MakeCar(), nullptr);
  EXPECT_EQ(WiredNames(), (std::vector<std::string>{"Wheel_Front_L", "Wheel_Front_R", "Wheel_Rear_L", "Wheel_Rear_R"}));
  Transform& colliders = *BodyOf(*car)->Find("Wheel Colliders");
  for (const char* unused : {"Wheel_Rear_L1", "Wheel_Rear_R1", "Wheel_Rear_L2", "Wheel_Rear_R2"})
    EXPECT_FALSE(colliders.Find(unused)->gameObject().activeSelf()) << unused;
}

TEST_F(CarTest, SettingTheCarAgainReplacesTheModel) {
  ASSERT_NE(MakeCar(0), nullptr);
  // SetCar takes no argument and picks the car from the user info, so the index has to change
  // first.
  main->GetUserInfo().carIndex = 17;
  car->SetCar();
  Transform& body = *BodyOf(*car);
  int models = 0;
  // Each match adds 1, as a bool converts to 0 or 1. No frame has run since SetCar, so the old
  // model must have left the body at once.
  for (Transform* child : body.children())
    for (const char* name : MetaInfo::playerCarList) models += child->gameObject().name == name;
  EXPECT_EQ(models, 1);
  EXPECT_EQ(car->carObject->name, "Car_Van1");
  EXPECT_EQ(kit->wheels[0].model.Get(), car->carObject->transform().Find("Wheel_Front_L"));
  Steps(2);
  EXPECT_TRUE(kit->wheels[0].collider->isGrounded());
}

}  // namespace
}  // namespace holm::cartest
