// The effect templates the run plays: each loads without a problem line and draws particles; the
// one-shot effects remove themselves (the mission marker's generator restarts an effect only once
// the last one is gone), and the mission marker keeps going.
#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/ui/ParticleGenerator.h"
#include "game/ui/UIManager.h"
#include "tests/game/camera/CameraFixture.h"

namespace holm::cameratest {
namespace {

class ParticleTemplateTest : public CameraTest {
 protected:
  ParticleTemplateTest() {
    // The sprite pictures the effects draw with are made at build time.
    const auto generated = std::filesystem::path(HOLM_BINARY_DIR) / "generated-assets";
    if (std::filesystem::exists(generated)) ResourceStore::Get().Mount(generated);
  }
};

TEST_F(ParticleTemplateTest, EffectsLoadCleanlyDrawAndOneShotsEndByThemselves) {
  const struct {
    const char* name;
    bool loops;
  } kEffects[] = {
      {"Particle_Crash", false},         {"Particle_Point", true},          {"Particle_Sign_Light", false},
      {"Particle_Sign_Speed40", false},  {"Particle_Sign_Speed60", false},  {"Particle_Sign_Speed80", false},
      {"Particle_Sign_Parking", false},  {"Particle_Sign_Passing", false},  {"Particle_Sign_Lanechange", false},
      {"Particle_Item_Coin_Add", false}, {"Particle_Item_Star_Add", false}, {"Particle_Item_Life_Add", false},
      {"Particle_Item_Star_Add2", false}};
  for (const auto& effect : kEffects) {
    SCOPED_TRACE(effect.name);
    const std::string path = std::string("Prefabs/Particle/") + effect.name;
    LogCapture log;
    Handle<GameObject> instance = Instantiate(path);
    ASSERT_TRUE(instance);
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(path), std::string::npos) << line;
    Frames(6);
    ASSERT_TRUE(instance);
    int drawn = 0;
    for (ParticleSystem* system : instance->GetComponentsInChildren<ParticleSystem>()) drawn += system->particleCount();
    EXPECT_GT(drawn, 0);
    Frames(4 * 60);
    EXPECT_EQ(static_cast<bool>(instance), effect.loops);
    if (instance) DestroyImmediate(instance.Get());
  }
}

TEST_F(ParticleTemplateTest, MarkerHolderCarriesItsGenerator) {
  GameObject* mission = GameObject::Create("ParkingMObject");
  LogCapture log;
  GameObject* holder = UIManager::Instance()->SetParticleGenerator(&mission->transform(), "Particle_Point", nullptr);
  ASSERT_NE(holder, nullptr);
  const auto* generator = holder->GetComponent<ParticleGenerator>();
  ASSERT_NE(generator, nullptr);
  EXPECT_NE(generator->particle, nullptr);
  EXPECT_FALSE(log.Contains("ParticleGenerator"));
}

// The marker hangs 2 above a parking space's origin; a car standing in the space must not have the
// glow or the sparkles over its roof, since a flat sprite there reads as drawn through it.
TEST_F(ParticleTemplateTest, TheMarkerOverASpaceStaysAboveEveryCarsRoof) {
  float highestRoof = 0;
  for (const char* name : MetaInfo::playerCarList) {
    std::ifstream in(std::filesystem::path(HOLM_SOURCE_DIR) / "assets/Prefabs/InGame/Object" /
                     (std::string(name) + ".json"));
    const nlohmann::json hull = nlohmann::json::parse(in)["components"][0];
    highestRoof = std::max(highestRoof, hull["center"][1].get<float>() + hull["size"][1].get<float>() / 2);
  }
  GameObject* holder = GameObject::Create("ParticleGenerator");
  holder->transform().SetPosition(Vec3(0, 2, 0));
  Handle<GameObject> marker = Instantiate("Prefabs/Particle/Particle_Point", &holder->transform());
  ASSERT_TRUE(marker);
  float lowest = 1e9f;
  for (int frame = 0; frame < 4 * 60; ++frame) {
    Frame();
    for (ParticleSystem* system : marker->GetComponentsInChildren<ParticleSystem>()) {
      const Mat4 toWorld = system->simulationToWorld();
      for (const Particle& p : system->particles())
        lowest = std::min(lowest, Vec3(toWorld * Vec4(p.position, 1)).y - system->SizeOf(p) / 2);
    }
  }
  EXPECT_GT(lowest, highestRoof + 0.1f);
}

}  // namespace
}  // namespace holm::cameratest
