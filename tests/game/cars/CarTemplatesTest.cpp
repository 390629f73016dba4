// Every car and bus template: loads cleanly, has the parts the car set-up and the traffic look
// for by name, and fits its car-table row. The player's car template is checked with its controller
// in tests/game/car.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CarAssets.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/data/MetaInfo.h"

namespace holm::test {
namespace {

std::set<std::string> AllCarTemplates() {
  std::set<std::string> names;
  for (const char* n : MetaInfo::playerCarList) names.insert(n);
  for (const char* n : MetaInfo::objCarList) names.insert(n);
  for (const char* n : MetaInfo::objBusList) names.insert(n);
  return names;
}

Bounds LocalBounds(GameObject& car) {
  Bounds all;
  for (MeshRenderer* r : car.GetComponentsInChildren<MeshRenderer>(true)) {
    const Bounds b = r->worldBounds();
    if (!b.valid()) continue;
    all.Encapsulate(b.min);
    all.Encapsulate(b.max);
  }
  return all;
}

class CarTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override { MountCarAssets(); }
  Engine engine;
};

TEST_F(CarTemplatesTest, EveryTemplateLoadsWithoutProblemsAndHasItsNamedParts) {
  for (const std::string& name : AllCarTemplates()) {
    SCOPED_TRACE(name);
    LogCapture log;
    GameObject* car = Instantiate("Prefabs/InGame/Object/" + name);
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

    // The body is the first child and holds the three lamp groups, each with a visible lamp.
    ASSERT_GT(car->transform().childCount(), 0);
    Transform& body = *car->transform().GetChild(0);
    ASSERT_NE(body.gameObject().GetComponent<MeshRenderer>(), nullptr);
    for (const char* group : {"break", "left", "right"}) {
      Transform* lamps = body.Find(group);
      ASSERT_NE(lamps, nullptr) << group;
      EXPECT_FALSE(lamps->gameObject().activeSelf()) << group << " starts switched off";
      EXPECT_FALSE(lamps->gameObject().GetComponentsInChildren<MeshRenderer>(true).empty()) << group;
    }

    // Wheels are direct children: front axle ahead of the rear one, left wheels on the left,
    // each pair level and standing on the road.
    const char* pairs[][2] = {{"Wheel_Front_L", "Wheel_Front_R"}, {"Wheel_Rear_L", "Wheel_Rear_R"}};
    float axleZ[2];
    for (int axle = 0; axle < 2; ++axle) {
      Transform* left = car->transform().Find(pairs[axle][0]);
      Transform* right = car->transform().Find(pairs[axle][1]);
      ASSERT_TRUE(left && right) << pairs[axle][0];
      ASSERT_EQ(&left->parent()->gameObject(), car);
      EXPECT_LT(left->localPosition().x, 0);
      EXPECT_GT(right->localPosition().x, 0);
      EXPECT_FLOAT_EQ(left->localPosition().z, right->localPosition().z);
      const Bounds tyre = left->gameObject().GetComponent<MeshRenderer>()->worldBounds();
      EXPECT_NEAR(tyre.min.y, 0, 0.01f);
      axleZ[axle] = left->localPosition().z;
    }
    EXPECT_GT(axleZ[0], axleZ[1]);

    // Parking probes belong to the player's car only: a model carrying them would let passing
    // traffic fill a bay.
    EXPECT_EQ(car->transform().Find("Car_Collider"), nullptr);

    auto* hull = car->GetComponent<BoxCollider>();
    ASSERT_NE(hull, nullptr);
    EXPECT_FALSE(hull->isTrigger());
    Transform* shadow = car->transform().Find("Shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_NE(shadow->gameObject().GetComponent<BlobShadow>(), nullptr);
    DestroyImmediate(car);
  }
}

TEST_F(CarTemplatesTest, PlayerCarsFitTheirTableRow) {
  const nlohmann::json table = CarTable();
  ASSERT_TRUE(table.is_object());
  std::set<std::pair<int, int>> footprints;
  for (const char* name : MetaInfo::playerCarList) {
    SCOPED_TRACE(name);
    const nlohmann::json& row = table.at(name);
    GameObject* car = Instantiate(std::string("Prefabs/InGame/Object/") + name);
    ASSERT_NE(car, nullptr);
    const Bounds b = LocalBounds(*car);
    const Vec3 size = b.max - b.min;
    // The parking probes sit 0.32 m inside the sides and 0.53 m inside the ends.
    const auto probe = row.at("ParkingAreaList1");
    EXPECT_NEAR(size.x, 2 * (std::abs(probe[0].get<float>()) + 0.32f), 0.08f);
    EXPECT_NEAR(size.z, 2 * (probe[2].get<float>() + 0.53f), 0.08f);
    EXPECT_NEAR(b.center().x, 0, 0.01f);
    EXPECT_NEAR(b.center().z, 0, 0.05f);
    // The inside mirror hangs just under the roof, the door mirrors just outside the body.
    const float mirrorY = row.at("Camera_BackMirror1")[1].get<float>();
    EXPECT_GT(b.max.y, mirrorY + 0.05f);
    EXPECT_LT(b.max.y, mirrorY + 0.35f);
    EXPECT_GT(std::abs(row.at("Camera_LeftMirror1")[0].get<float>()), size.x / 2);
    EXPECT_LT(std::abs(row.at("Camera_LeftMirror1")[0].get<float>()), size.x / 2 + 0.1f);
    for (const char* key : {"ParkingAreaList1", "ParkingAreaList2", "ParkingAreaList3", "ParkingAreaList4"}) {
      const auto p = row.at(key);
      EXPECT_LT(std::abs(p[0].get<float>()), size.x / 2) << key;
      EXPECT_LT(std::abs(p[2].get<float>()), size.z / 2) << key;
    }
    // A bay is 2.6 x 5.5; the body leaves 0.3 m to spare, the lamps stand a centimetre proud of it.
    EXPECT_LT(size.x, 2.6f - 0.25f);
    EXPECT_LT(size.z, 5.5f - 0.25f);
    footprints.insert({static_cast<int>(size.x * 100), static_cast<int>(size.z * 100)});
    DestroyImmediate(car);
  }
  // Most models differ in size; a few share a footprint and differ in shape and colour only.
  EXPECT_GE(footprints.size(), 14u);
}

}  // namespace
}  // namespace holm::test
