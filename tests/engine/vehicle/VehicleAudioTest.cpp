// The car's sound component (gears, engine speed, the named sources) and its wheel models.
#include "TestCar.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/vehicle/VehicleAudio.h"

using namespace holm;
using namespace holm::test;

namespace {

class CarSounds : public VehicleTest {
 protected:
  void SetUp() override {
    // The base sets gravity and the layer table, which the settling steps below depend on.
    VehicleTest::SetUp();
    FlatGround();
    car = TestCar::Make({0, 0.2f, 0});
    audio = car.root->AddComponent<VehicleAudio>();
    GameObject* sources = GameObject::Create("EngineAudio");
    // 4410 mono samples at 44100 Hz make a clip of 0.1 s, which all the sources share.
    auto hum = std::make_shared<AudioClip>("hum", PcmData{std::vector<int16_t>(4410, 100), 1, 44100});
    // The names are the link to the sound component: AssignSources receives only the parent
    // transform.
    for (const char* name : {"AudioClip Template", "Engine", "Engine Turbo", "Transmission", "Tire Skid",
                             "Tire Offroad", "Hard Body Drag", "Soft Body Drag", "Wind"}) {
      auto* source = GameObject::Create(name, &sources->transform())->AddComponent<AudioSource>();
      source->SetClip(hum);
      // With this off, a source found playing later was started by the sound component.
      source->SetPlayOnAwake(false);
    }
    // A volume other than 1 makes the scaling visible: a level of 0.9 has to arrive at the source
    // as 0.45.
    sources->transform().Find("AudioClip Template")->gameObject().GetComponent<AudioSource>()->SetVolume(0.5f);
    audio->AssignSources(sources->transform());
    // Lets the car drop from 0.2 and come to rest on its wheels, so tests begin with an idling
    // engine.
    Steps(50);
  }
  // One frame per fixed step, so the sound component sees every step.
  void Drive(int steps) { Steps(steps); }
  // The level computed by the sound component, before the template's volume is applied to it.
  const VehicleSoundLevel& Level(VehicleSound s) const { return audio->state()[s]; }

  AudioSystem sound{std::make_unique<NullAudioBackend>()};
  TestCar car;
  VehicleAudio* audio = nullptr;
};

// Takes one car through full throttle, braking to a stop and reverse, since each phase needs the
// state the one before leaves behind.
TEST_F(CarSounds, GearboxShiftsUpWhilePullingAwayAndSelectsReverse) {
  EXPECT_NEAR(audio->engineRPM(), audio->gearbox.idleRpm, 1);
  EXPECT_EQ(audio->gear(), 1);
  car.Tune([&](VehicleSettings& s) { s.maxForwardSpeed = 30; });
  car.Drive(1);
  // Carries the gear of the previous step, so each comparison below covers one step and a single
  // downshift fails.
  int gear = 1;
  for (int i = 0; i < 1000; ++i) {
    Drive(1);
    EXPECT_GE(audio->gear(), gear);  // never down while pulling harder and harder
    gear = audio->gear();
    EXPECT_GE(audio->engineRPM(), audio->gearbox.idleRpm);
    EXPECT_LE(audio->engineRPM(), audio->gearbox.maxRpm);
  }
  EXPECT_GE(gear, 3);
  EXPECT_GT(audio->engineRPM(), 2000.f);
  car.Drive(0, 0, 1);
  // Ends at standstill or after 20 s. The checks that follow need a stopped car, as first gear and
  // idle speed are expected only there.
  RunUntil(20, [&] { return std::abs(car.speed()) < 0.01f; });
  // Gives the engine speed time to fall back after the stop; the check allows 50 here, against 1
  // for the untouched car.
  Drive(60);
  EXPECT_EQ(audio->gear(), 1);
  EXPECT_NEAR(audio->engineRPM(), audio->gearbox.idleRpm, 50);
  // Negative throttle from standstill is what selects reverse, reported as gear -1.
  car.Drive(-1);
  Drive(50);
  EXPECT_EQ(audio->gear(), -1);
  EXPECT_LT(car.speed(), -1.f);
}

TEST_F(CarSounds, SourcesFollowSpeedLoadAndSlip) {
  // Read before the car moves, as the baseline for the pitch comparison under load.
  const float idlePitch = Level(VehicleSound::Engine).pitch;
  EXPECT_FLOAT_EQ(Level(VehicleSound::Wind).volume, 0);
  car.Tune([&](VehicleSettings& s) { s.maxForwardSpeed = 30; });
  car.Drive(1);
  Drive(600);
  EXPECT_GT(Level(VehicleSound::Engine).pitch, idlePitch * 1.5f);
  EXPECT_GT(Level(VehicleSound::Engine).volume, 0.9f);
  EXPECT_GT(Level(VehicleSound::Wind).volume, 0.1f);
  EXPECT_GT(Level(VehicleSound::Transmission).volume, 0.3f);
  EXPECT_LT(Level(VehicleSound::TireSkid).volume, 0.01f);  // rolling straight, no slip
  EXPECT_FLOAT_EQ(Level(VehicleSound::TireOffroad).volume, 0);

  // Locked wheels sliding: the skid is loud, the engine drops to no load.
  car.Tune([&](VehicleSettings& s) {
    // Full braking now applies twice brakeForceToMaxSlip, well beyond what the wheels need to
    // reach full slip.
    s.maxBrakeForce = 6000;
    s.brakeForceToMaxSlip = 3000;
  });
  car.Drive(0, 0, 1);
  // Kept to a few steps so the car is still moving fast when the skid is measured; a stopped car
  // would not slide.
  Drive(10);
  EXPECT_GT(Level(VehicleSound::TireSkid).volume, 0.5f);
  EXPECT_LT(Level(VehicleSound::Engine).volume, 0.4f);

  // Every named source plays at its level, scaled by the template's volume.
  for (int i = 0; i < kVehicleSoundCount; ++i) {
    const auto s = static_cast<VehicleSound>(i);
    AudioSource* source = audio->source(s);
    // Fatal, because the lines below dereference the source.
    ASSERT_NE(source, nullptr) << VehicleSoundName(s);
    EXPECT_NEAR(source->volume(), 0.5f * Level(s).volume, 1e-5f) << VehicleSoundName(s);
    // A level's pitch may lie outside the range a source accepts, so the expected value is clamped
    // the same way.
    EXPECT_NEAR(source->pitch(), std::clamp(Level(s).pitch, AudioSource::kMinPitch, AudioSource::kMaxPitch), 1e-5f);
  }
  EXPECT_TRUE(audio->source(VehicleSound::TireSkid)->isPlaying());
  EXPECT_TRUE(audio->source(VehicleSound::TireSkid)->loop());
}

TEST_F(CarSounds, OffRoadGroundIsHeardUnderTheWheels) {
  // Serves only as a layer that the flat ground is not on, so the mask below picks out the gravel
  // alone.
  const int rough = Layers::NameToLayer("Water");
  GameObject* gravel = GameObject::Create("Gravel");
  gravel->SetLayer(rough);
  // The top lies at -0.49 + 0.5 = 0.01, just above the flat ground, so wheel rays meet the gravel
  // first. It covers z from 40 to 80.
  gravel->transform().SetPosition({0, -0.49f, 60});
  gravel->AddComponent<BoxCollider>()->SetSize({20, 1, 40});
  audio->offRoadLayers = Layers::Bit(rough);
  car.Drive(1);
  // At z = 50 the car is 10 m past the near edge, so the rear wheels, 1.3 behind its origin, are
  // on the gravel too.
  RunUntil(20, [&] { return car.position().z > 50; });
  EXPECT_GT(Level(VehicleSound::TireOffroad).volume, 0.5f);
}

TEST_F(VehicleTest, WheelModelsSitAtTheWheelsSpinWhenRollingAndSteer) {
  FlatGround();
  TestCar car = TestCar::Make({0, 0.2f, 0});
  Transform* model = car.controller->wheels[0].model.Get();
  WheelCollider* wheel = car.controller->wheels[0].collider.Get();
  Steps(50);
  EXPECT_LT(glm::length(model->position() - wheel->wheelCenter()), 1e-4f);
  // The ground's top is at height 0, so the height of the wheel's centre equals its radius.
  EXPECT_NEAR(model->position().y, wheel->radius(), 0.01f);  // the tyre touches the ground
  const Quat still = model->rotation();
  car.Drive(0.3f);
  Steps(20);
  EXPECT_GT(wheel->rpm(), 1.f);
  EXPECT_GT(Math::Angle(still, model->rotation()), 5.f);
  car.Drive(0, 1);
  // Stopping the car leaves steering as the only input, and two steps are enough for the model to
  // take it up.
  car.body->SetVelocity(Vec3(0));
  Steps(2);
  const Vec3 heading = model->rotation() * Vec3(0, 0, 1);
  // The angle is measured from +z towards +x, so (1, 0, 1) gives 45 and a turn to the right is
  // positive.
  EXPECT_GT(std::atan2(heading.x, heading.z) * kRad2Deg, 20.f);  // steered right
}

}  // namespace
