// Parking lots: every layout loads, and placed by a lot piece its bays are judges with a bay-sized
// trigger, lines to colour and an arrow first, all on the lot's asphalt.
#include "ContentFixture.h"
#include "engine/physics/BoxCollider.h"
#include "game/stage/MapTool_ParkingArea.h"
#include "game/world/ParkingArea.h"

using namespace holm;
using namespace holm::contenttest;

namespace {

const std::vector<std::string> kLotKinds{"_D1", "_D2", "_D3", "_D4"};
constexpr int kLayouts = 6;

bool HasLine(Transform& t) {
  for (Transform* child : t.children())
    if ((child->gameObject().name == "light_quad" && child->gameObject().GetComponent<MeshRenderer>()) ||
        HasLine(*child))
      return true;
  return false;
}

}  // namespace

TEST_F(ContentTest, EveryLayoutLoadsCleanly) {
  for (int index = 1; index <= kLayouts; ++index) {
    const std::string path = MapTool_ParkingArea::LayoutPath(index);
    SCOPED_TRACE(path);
    std::vector<std::string> problems;
    GameObject* layout = Place(path, problems);
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_GE(layout->GetComponentsInChildren<ParkingArea>().size(), 6u);
    DestroyImmediate(layout);
  }
}

TEST_F(ContentTest, EveryLayoutFitsTheLotOfEveryLotPiece) {
  for (int level : kLevels)
    for (const std::string& kind : kLotKinds)
      for (int index = 1; index <= kLayouts; ++index) {
        SCOPED_TRACE(std::to_string(level) + kind + " with layout " + std::to_string(index));
        std::vector<std::string> problems;
        GameObject* piece = Place("Prefabs/InGame/Plane/" + std::to_string(level) + kind, problems);
        ASSERT_NE(piece, nullptr);
        auto* lot = piece->GetComponent<MapTool_ParkingArea>();
        ASSERT_NE(lot, nullptr);
        lot->parkingAreaIndex = index;
        lot->Building();
        Transform* root = piece->transform().Find("ParkingArea");
        ASSERT_NE(root, nullptr);
        const std::vector<ParkingArea*> bays = piece->GetComponentsInChildren<ParkingArea>();
        ASSERT_FALSE(bays.empty());
        Physics::SyncTransforms();
        for (ParkingArea* bay : bays) {
          SCOPED_TRACE(bay->gameObject().name);
          EXPECT_FALSE(bay->isRotate);
          auto* trigger = bay->GetComponent<BoxCollider>();
          ASSERT_NE(trigger, nullptr);
          EXPECT_TRUE(trigger->isTrigger());
          EXPECT_NEAR(trigger->size().x, 2.6f, 1e-4f);
          EXPECT_NEAR(trigger->size().z, 5.5f, 1e-4f);
          Transform& t = bay->transform();
          ASSERT_GT(t.childCount(), 0);
          EXPECT_EQ(t.GetChild(0)->gameObject().name, "Arrow");
          EXPECT_TRUE(HasLine(t));
          for (float u : {-1.f, 1.f})
            for (float w : {-1.f, 1.f}) {
              const Vec3 corner = t.TransformPoint(Vec3(u * 1.3f, 0, w * 2.75f));
              EXPECT_GT(std::abs(corner.x), PavementEdge(level)) << "on the road's side of the pavement";
              const auto y = SurfaceBelow(*piece, corner.x, corner.z);
              ASSERT_TRUE(y.has_value());
              EXPECT_NEAR(*y, 0, 0.005f) << "corner off the lot's asphalt at " << corner.x << ", " << corner.z;
            }
        }
        DestroyImmediate(piece);
      }
}
