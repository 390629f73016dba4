/*
 * Runs the crossing mission and the gate in a stepped physics world and looks at what they leave
 * behind. The crossing case lets a car fly through one of two units, then checks the reports and
 * the group's children. The gate cases move a kinematic car to set positions, or tilt a hand-built
 * gate, and read the animator, the arm's angle and the sound sources. Results appear only after
 * Frames has run, since that is what advances the engine.
 */
#include <cstdint>

#include "RuleFixture.h"
#include "engine/render/Animator.h"
#include "game/shell/AudioManager.h"
#include "game/world/CrossObject.h"
#include "game/world/GateObject.h"
#include "tests/support/TempDir.h"

using namespace holm;
using namespace holm::ruletest;

namespace {

// A second of silence, enough for "is it still playing".
void WriteSilentWav(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  const uint32_t rate = 8000, samples = rate;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36, plus 16000 bytes of samples.
  u32(36 + samples * 2);
  out << "WAVEfmt ";
  // Format chunk of 16 bytes: PCM, one channel, 8000 samples and 16000 bytes a second, 2 bytes a
  // frame, 16 bits a sample. The values are written as they lie in memory, which matches WAV on a
  // little-endian machine.
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(samples * 2);
  for (uint32_t i = 0; i < samples; ++i) u16(0);
}

}  // namespace

TEST_F(RuleTest, CrossingRemovesItsUnitOnceAndLeavesTheOthers) {
  GameObject* root = GameObject::Create("GameRoot");
  GameObject* group = GameObject::Create("MissionObject", &root->transform());
  GameObject* first = Place("Prefabs/InGame/MissionObject/CrossMObject", group);
  GameObject* second = Place("Prefabs/InGame/MissionObject/CrossMObject", group);
  first->transform().SetPosition(Vec3(0, 0, 20));
  second->transform().SetPosition(Vec3(0, 0, 80));
  Rigidbody& car = MakeCar(Vec3(8, 0, 0), false);
  car.SetVelocity(Vec3(0, 0, 15));
  // 130 frames of 0.02 s at speed 15 carry the car to about z = 39, between the units at 20 and
  // 80.
  Frames(130);  // past the first only, both colliders through its trigger
  ASSERT_GT(car.transform().position().z, 30);
  ASSERT_LT(car.transform().position().z, 70);
  EXPECT_EQ(reports->missions, (std::vector<MissionReport>{{false, true}}));
  EXPECT_EQ(reports->missionGroupSizes, std::vector<int>{1}) << "out of the group before the report";
  ASSERT_EQ(group->transform().childCount(), 1);
  EXPECT_EQ(group->transform().GetChild(0), &second->transform());
  EXPECT_EQ(root->transform().childCount(), 1) << "the crossed unit is gone";
}

TEST_F(RuleTest, GateIsOpenWhileAnyPartOfTheCarIsInside) {
  GameObject* gate = Place("Prefabs/InGame/Object/Gate");
  ASSERT_TRUE(gate);
  auto* animator = gate->GetComponentInChildren<Animator>();
  Transform& arm = *gate->transform().Find("Arm");
  Rigidbody& car = MakeCar(Vec3(-2.5f, 0, -30));
  Frames(5);
  EXPECT_FALSE(animator->GetBool("isOpen"));
  // The sensor runs from 8 in front of the arm to 1 past it; the car's two parts reach 0.2 to 2.2
  // ahead of and behind its centre. It turns with the arm and still holds the car.
  struct Row {
    float z;
    bool open;
  };
  // With the arm at z = 0, the car at -9 reaches forward to -6.8, inside the edge at -8. At 2 its
  // rear reaches back to -0.2 and still counts, but at 3.5 it ends at 1.3, beyond the edge at 1.
  for (const Row row : {Row{-9, true}, Row{-4, true}, Row{2, true}, Row{3.5f, false}, Row{-4, true}, Row{-40, false}}) {
    car.transform().SetPosition(Vec3(-2.5f, 0, row.z));
    Frames(3);
    EXPECT_EQ(animator->GetBool("isOpen"), row.open) << row.z;
    if (row.z == -4) {
      // 60 frames give the arm 1.2 s to finish its swing. The -4 row comes twice, so the gate must
      // also open again after closing.
      Frames(60);
      EXPECT_NEAR(arm.localEulerAngles().z, 280, 1) << "swung up";
      EXPECT_TRUE(animator->GetBool("isOpen"));
    }
  }
  Frames(60);
  EXPECT_NEAR(arm.localEulerAngles().z, 0, 1) << "down again";
}

TEST_F(RuleTest, GateArmCreaksOnceAtATimeWhileTiltedBack) {
  const test::TempDir scratch;
  WriteSilentWav(scratch.path() / "Sounds/SFX/Sn4.wav");
  ResourceStore::Get().Mount(scratch.path());
  struct Row {
    float z;
    bool onHitLayer;
    bool creaks;
  };
  // 300 and 359 creak while 270 and 0 do not, so both ends of the range are excluded. The last row
  // repeats 300 with the arm off the layer.
  for (const Row row : {Row{300, true, true}, Row{270, true, false}, Row{0, true, false}, Row{359, true, true},
                        Row{300, false, false}}) {
    SCOPED_TRACE(row.z);
    // The clip lasts a second, so a creak from the row before could otherwise be counted in this
    // one.
    AudioManager::Instance()->StopSFXAll();
    GameObject* gate = GameObject::Create("Gate");
    gate->AddComponent<GateObject>();
    GameObject* arm = GameObject::Create("Arm", &gate->transform());
    if (row.onHitLayer) arm->SetLayer(Layers::NameToLayer("HitObject"));
    gate->transform().SetLocalEulerAngles(Vec3(0, 0, row.z));
    Frames(1);
    EXPECT_EQ(AudioManager::Instance()->IsPlayingSFX("Sounds/SFX/Sn4"), row.creaks);
    // Only 0.22 s have passed by the end of these frames, less than the clip's length, so a second
    // creak would show up as another playing source.
    Frames(10);
    int playing = 0;
    for (int i = 0; i < AudioManager::_MaxSfxCount; ++i)
      if (AudioSource* source = AudioManager::Instance()->sfxSource(i); source && source->isPlaying()) ++playing;
    EXPECT_EQ(playing, row.creaks ? 1 : 0) << "never a second creak over the first";
    DestroyImmediate(gate);
  }
  // Unmounting is not limited to the scratch folder, so the suite's set-up runs again for the
  // tests that follow. This happens before scratch leaves scope and deletes its files.
  ResourceStore::Get().UnmountAll();
  SetUpTestSuite();
}
