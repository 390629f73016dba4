/*
 * Checks the ghost car against its shipped template: SetCar picks and dresses a car model,
 * SetAnimation plays a recorded drive by frame, and FileManager writes a drive as JSON and reads
 * it back. The fixture registers the component types, instantiates the template and hands each
 * test its GhostObject. Playback needs a car and a record set first, and simulated time must pass
 * after SetAnimation before the new position is read.
 */
#include "game/world/GhostObject.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Layers.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/data/MetaInfo.h"
#include "game/progress/FileManager.h"
#include "game/world/WorldComponents.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/TempDir.h"

namespace holm {
namespace {

class GhostObjectTest : public screentest::ScreensFixture {
 protected:
  // A failed ASSERT ends SetUp and gtest then skips the test body, so the tests use ghost without
  // a null check.
  void SetUp() override {
    ScreensFixture::SetUp();
    RegisterRenderComponents();
    RegisterPhysicsComponents();
    RegisterWorldComponents();
    GameObject* object = Instantiate("Prefabs/InGame/Player/Ghost");
    ASSERT_NE(object, nullptr);
    ghost = object->GetComponent<GhostObject>();
    ASSERT_NE(ghost, nullptr) << "the shipped ghost template carries the ghost";
    EXPECT_EQ(object->layer(), Layers::NameToLayer("Ghost"));
  }
  // A straight drive along +z, one unit per sample.
  static RecordCar Straight(int samples) {
    // Sample i lies at z = i, so Straight(4) ends at z = 3 and a z position names its sample.
    RecordCar record;
    for (int i = 0; i < samples; ++i) record.SetData(Vec3(0, 0, i), Vec3(0), i);
    return record;
  }

  GhostObject* ghost = nullptr;
};

TEST_F(GhostObjectTest, SetCarDressesTheModelSeeThroughButLeavesTheShadow) {
  ghost->SetCar(7);
  GameObject* car = ghost->carObject.Get();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->name, MetaInfo::playerCarList[7]);
  const auto seeThrough = RenderAssets::LoadMaterial("Materials/Bus_Ghost");
  const int ghostLayer = Layers::NameToLayer("Ghost");
  EXPECT_EQ(car->layer(), ghostLayer);
  // Counts the children whose material was compared, so the loop cannot pass by checking nothing.
  int dressed = 0;
  for (Transform* child : car->transform().children()) {
    const bool isShadow = child->gameObject().name == "Shadow";
    EXPECT_EQ(child->gameObject().layer() == ghostLayer, !isShadow) << child->gameObject().name;
    if (auto* look = child->gameObject().GetComponent<MeshRenderer>(); look && !isShadow) {
      ASSERT_EQ(look->materials.size(), 1u);
      EXPECT_EQ(look->materials[0], seeThrough) << child->gameObject().name;
      ++dressed;
    }
  }
  EXPECT_GT(dressed, 0) << "the wheels carry meshes of their own";
}

TEST_F(GhostObjectTest, AnyCarIsOneOfTheFirstFour) {
  std::map<int, int> seen;
  for (int i = 0; i < 40; ++i) {
    // -1 asks for a pick among cars 0 to 3; forty fair picks are next to certain to hit more than
    // one.
    ghost->SetCar(-1);
    ++seen[ghost->carIndex];
  }
  EXPECT_GT(seen.size(), 1u);
  for (const auto& [index, count] : seen) EXPECT_TRUE(index >= 0 && index < 4) << index;
}

TEST_F(GhostObjectTest, PlaybackMovesToTheSampleAndStopsAtTheDrivesEnd) {
  ghost->SetCar(0);
  RecordCar record = Straight(4);
  // Samples 0 to 3 exist and the clear is at 6, so 2 is inside the drive, 5 is past its last
  // sample and 6 is the clear itself.
  record.gameClearFrame = 6;
  ghost->SetRecordCar(record);

  EXPECT_EQ(ghost->SetAnimation(2, 0.25f), GhostObject::kMoving);
  Seconds(0.25f);
  EXPECT_NEAR(ghost->transform().position().z, 2, 1e-4f);
  EXPECT_NEAR(ghost->moveDistance, 2, 1e-4f);
  Transform* car = &ghost->carObject->transform();
  // Two units at 114 degrees each make 228 degrees, less than a full turn, so the angle can be
  // compared directly.
  EXPECT_NEAR(glm::angle(car->Find("Wheel_Front_L")->localRotation()), glm::radians(2 * 114.f), 1e-3f)
      << "the wheels roll with the distance";
  EXPECT_NEAR(glm::angle(car->Find("Body")->localRotation()), 0, 1e-4f) << "the body does not";

  EXPECT_EQ(ghost->SetAnimation(5, 0.25f), GhostObject::kPastLastSample) << "the last sample is used";
  Seconds(0.25f);
  EXPECT_NEAR(ghost->transform().position().z, 3, 1e-4f);

  EXPECT_EQ(ghost->SetAnimation(6, 0.25f), GhostObject::kCleared);
  Seconds(0.25f);
  EXPECT_NEAR(ghost->transform().position().z, 3, 1e-4f) << "a finished drive does not move";

  // The clear is removed so that the game over at frame 1 alone decides the result.
  record.gameClearFrame = -1;
  record.gameOverFrame = 1;
  ghost->SetRecordCar(record);
  EXPECT_EQ(ghost->SetAnimation(1, 0.25f), GhostObject::kOut);
}

TEST_F(GhostObjectTest, RecordFilesRoundTripThroughTheResourceFolder) {
  test::TempDir data;
  std::map<std::string, std::string> resources;
  FileManager files(data.path(), [&](const std::string& path) { return resources[path]; });
  RecordCar drive = Straight(3);
  drive.carIndex = 5;
  drive.listPosition[1] = Vec3(1.27f, -2.04f, 3.99f);
  ASSERT_TRUE(files.WriteRecordCar(drive, 12));
  const std::string written = files.ReadFile("/Json/recordData/12_0.json");
  ASSERT_FALSE(written.empty());

  // The same text goes under all three numbers, so the result does not depend on which one the
  // read takes.
  for (int k = 0; k < 3; ++k) resources["Json/recordData/12_" + std::to_string(k)] = written;
  const RecordCar read = files.ReadRecordCar(12);
  EXPECT_EQ(read.length, 3);
  EXPECT_EQ(read.carIndex, 5);
  ASSERT_EQ(read.listPosition.size(), 3u);
  // Stored ×10 cut toward zero, read back ÷10.
  EXPECT_NEAR(read.listPosition[1].x, 1.2f, 1e-5f);
  // The negative value tells cutting from rounding down: -2.04 is stored as -20 and gives -2.0,
  // where rounding down would store -21 and give -2.1.
  EXPECT_NEAR(read.listPosition[1].y, -2.0f, 1e-5f);
  EXPECT_NEAR(read.listPosition[1].z, 3.9f, 1e-5f);

  resources.clear();
  EXPECT_EQ(files.ReadRecordCar(12), RecordCar()) << "no file: an empty record";
  for (int k = 0; k < 3; ++k) resources["Json/recordData/12_" + std::to_string(k)] = "{\"length\":";
  EXPECT_EQ(files.ReadRecordCar(12), RecordCar()) << "a broken file: an empty record";
}

}  // namespace
}  // namespace holm
