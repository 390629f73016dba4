// Parking lots: every layout loads, and placed by a lot piece its bays are scenery (lines and ground,
// no judge: the spaces a stage asks for are mission objects), all on the lot's asphalt.
#include "ContentFixture.h"
#include "game/stage/MapTool_ParkingArea.h"
#include "game/world/ParkingArea.h"

using namespace holm;
using namespace holm::contenttest;

namespace {

const std::vector<std::string> kLotKinds{"_D1", "_D2", "_D3", "_D4"};
constexpr int kLayouts = 6;

// Searches depth first below t and stops at the first hit. An object named light_quad counts only
// if it also has a MeshRenderer; without one its own children are still searched. The name of t
// itself is not looked at.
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
    EXPECT_GE(layout->transform().childCount(), 6);
    EXPECT_TRUE(layout->GetComponentsInChildren<ParkingArea>().empty()) << "a layout bay would count as a mission";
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
        // The index has to be set before this call, since the checks below look at the layout that
        // it puts under ParkingArea.
        lot->Building();
        Transform* root = piece->transform().Find("ParkingArea");
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(root->childCount(), 1);
        Transform& layout = *root->GetChild(0);
        ASSERT_GT(layout.childCount(), 0);
        // No frame runs in this test, so the new colliders are synced by hand before SurfaceBelow
        // casts its rays.
        Physics::SyncTransforms();
        for (Transform* bay : layout.children()) {
          SCOPED_TRACE(bay->gameObject().name);
          EXPECT_TRUE(HasLine(*bay));
          for (float u : {-1.f, 1.f})
            for (float w : {-1.f, 1.f}) {
              // The four corners of a 2.6 by 5.5 rectangle around the bay's origin, turned with
              // the bay. The piece stands at the origin and its road is straight, so |x| is the
              // distance from the centre line: at level 2 it must exceed 8.7 + 3.3 = 12.
              const Vec3 corner = bay->TransformPoint(Vec3(u * 1.3f, 0, w * 2.75f));
              EXPECT_GT(std::abs(corner.x), PavementEdge(level)) << "on the road's side of the pavement";
              const auto y = SurfaceBelow(*piece, corner.x, corner.z);
              ASSERT_TRUE(y.has_value());
              // The tolerance is tight enough to tell asphalt at 0 from grass at -0.03.
              EXPECT_NEAR(*y, 0, 0.005f) << "corner off the lot's asphalt at " << corner.x << ", " << corner.z;
            }
        }
        DestroyImmediate(piece);
      }
}
