/*
 * Sends cars across a highway from two sides, each with its own countdown. When a countdown runs
 * out, Update draws a new gap and Launch places a random model at one of that side's start points.
 * A linear tween then drives the car and destroys it on arrival, so no list of running cars is
 * kept.
 */
#include "game/world/HighwayCarGenerator.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/template/TemplateInstantiator.h"
#include "engine/tween/Tween.h"
#include "game/data/MetaInfo.h"

namespace holm {

namespace {

constexpr const char* kModelFolder = "Prefabs/InGame/Object/";
constexpr float kLeftYaw = -90.f;
constexpr float kRightYaw = 90.f;

// Traffic models or the player's models, with equal chance, then one of the list.
std::string DrawModel() {
  Random& random = Random::Global();
  const bool traffic = random.Range(0, 2) == 0;
  const auto& names = traffic ? MetaInfo::objCarList : MetaInfo::playerCarList;
  return names[random.Range(0, static_cast<int>(names.size()))];
}

}  // namespace

void HighwayCarGenerator::Describe(ComponentTypeBuilder<HighwayCarGenerator>& t) {
  t.Field("carmoveTime", &HighwayCarGenerator::carmoveTime).Field("genMinTime", &HighwayCarGenerator::genMinTime);
  t.Field("genMaxTime", &HighwayCarGenerator::genMaxTime);
  t.Field("genRightList", &HighwayCarGenerator::genRightList).Field("genLeftList", &HighwayCarGenerator::genLeftList);
}

float HighwayCarGenerator::NextGap() const { return Random::Global().Range(genMinTime, genMaxTime); }

void HighwayCarGenerator::Start() {
  // Each side starts with a drawn gap, so no car appears on the first frame and the sides stay out
  // of step.
  genLeftTime = NextGap();
  genRightTime = NextGap();
}

void HighwayCarGenerator::Update() {
  const float dt = Time::deltaTime();
  genLeftTime -= dt;
  genRightTime -= dt;
  if (genLeftTime <= 0) {
    // The new gap replaces the countdown instead of being added to it, so a long frame launches at
    // most one car per side.
    genLeftTime = NextGap();
    Launch(genLeftList, kLeftYaw);
  }
  if (genRightTime <= 0) {
    genRightTime = NextGap();
    Launch(genRightList, kRightYaw);
  }
}

void HighwayCarGenerator::Launch(const std::vector<Vec3>& starts, float yaw) {
  if (starts.empty()) return;
  const std::string name = DrawModel();
  GameObject* car = Instantiate(kModelFolder + name, &transform());
  if (!car) {
    Log::Once("HighwayCarGenerator-" + name, "HighwayCarGenerator: the car template " + name + " is missing");
    return;
  }
  car->name = name;
  // Start points are local to this object, but the tween's end is worked out in world space, so
  // position and yaw must both be set before it. At 760 units in 20 s a car does 38 units per
  // second.
  car->transform().SetLocalPosition(starts[Random::Global().Range(0, static_cast<int>(starts.size()))]);
  car->transform().SetLocalEulerAngles(Vec3(0, yaw, 0));
  // Along its facing, so each car crosses from its side's lane points to the far side.
  const Vec3 end = car->transform().position() + car->transform().forward() * kDriveLength;
  Handle<GameObject> drive(car);
  Tween::Move(car->transform(), end, kDriveSeconds).SetEase(Ease::Linear).SetTarget(car).OnComplete([drive] {
    if (GameObject* done = drive.Get()) Destroy(done);
  });
}

}  // namespace holm
