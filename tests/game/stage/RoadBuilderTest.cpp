/*
 * Checks the tools that turn a list of road pieces into a stage: joining the pieces, placing a
 * building beside each, filling parking areas and closing both road ends with fields. The tools
 * are components in the scene that work on the children of a transform, and the sibling order
 * under "Plane" is the order of the road. Most tests build a stage, then alter those children by
 * hand and run a tool again, which also shows that a rerun replaces its earlier result instead of
 * adding to it.
 */
#include <map>

#include "StageTestBase.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/stage/MapTool.h"
#include "game/stage/MapTool_Building.h"
#include "game/stage/MapTool_ParkingArea.h"

using namespace holm;
using namespace holm::stagetest;

namespace {

// Reads only the last character, so "4_A1_B3" gives 3. It holds for single-digit variants and
// needs a name that is not empty.
int VariantOf(const Transform& building) { return building.gameObject().name.back() - '0'; }

}  // namespace

TEST_F(StageTest, NeighbouringBuildingsNeverShareAVariantAcrossPieceKinds) {
  // A2 and A1 have four variants each, B3 one: the piece after B3 never gets variant 1.
  const std::vector<std::string> road{"4_A1", "4_A2", "4_A1", "4_A1", "4_B3", "4_A2", "4_A1", "4_A2", "4_A2", "4_A1"};
  std::string plane;
  for (const std::string& piece : road)
    plane += std::string(plane.empty() ? "" : ",") + "{ \"Name\": \"" + piece + "\" }";
  std::map<int, int> seen;
  // Fixed seeds keep the random choices repeatable, and twenty of them give every variant a chance
  // to turn up.
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Random::Global().Seed(seed);
    Build(R"json({ "roadLevel": 4, "InGamePlane": [)json" + plane + "] }");
    Transform& buildings = Group("Plane_RoadBuilding");
    // One more than the list, because the builder puts the start piece 4_C3 in front. Building i
    // therefore belongs to road[i - 1].
    ASSERT_EQ(buildings.childCount(), static_cast<int>(road.size()) + 1);
    EXPECT_EQ(buildings.GetChild(0)->gameObject().name, "4_C3_B1");
    for (int i = 1; i < buildings.childCount(); ++i) {
      const int variant = VariantOf(*buildings.GetChild(i));
      const std::string& kind = road[i - 1];
      EXPECT_EQ(buildings.GetChild(i)->gameObject().name, kind + "_B" + std::to_string(variant));
      // With a single variant, 4_B3 cannot avoid its neighbour, so it is not compared with the
      // piece before it. The piece after it is compared, and so can never be variant 1.
      if (kind == "4_B3") {
        EXPECT_EQ(variant, 1);
        continue;
      }
      EXPECT_NE(variant, VariantOf(*buildings.GetChild(i - 1))) << "seed " << seed << " piece " << i;
      ++seen[variant];
    }
  }
  EXPECT_EQ(seen.size(), 4u);
  for (const auto& [variant, count] : seen) EXPECT_TRUE(variant >= 1 && variant <= 4);
}

TEST_F(StageTest, BuildingPlacerSkipsUnknownKindsAndMissingBuildings) {
  SetStage(GameMode::GM_STAGE, 1);
  Transform& plane = Group("Plane");
  GameObject::Create("4_Z9", &plane);  // not a kind of the list
  GameObject::Create("4_C1", &plane);  // a kind whose building the fixtures lack
  GameObject::Create("", &plane);
  // Opened after the stage is built, so it holds only what the rerun of the placer says.
  LogCapture log;
  auto* placer = Group("Plane_RoadBuilding").gameObject().GetComponent<MapTool_Building>();
  placer->Building();
  // None of the three added pieces gets a building, and the earlier buildings are not doubled by
  // the second run.
  EXPECT_EQ(Group("Plane_RoadBuilding").childCount(), 6);
  EXPECT_EQ(placer->laneIndex, 4);
  EXPECT_TRUE(log.Contains("no building Prefabs/InGame/Building/4_C1_B"));
}

TEST_F(StageTest, RoadBuilderKeepsOneStartPieceAndStopsJoiningAtAPieceWithoutEnd) {
  Build(R"json({ "roadLevel": 4, "InGamePlane": [ { "Name": "4_A1" }, { "Name": "4_A2" }, { "Name": "4_A1" } ] })json");
  Transform& plane = Group("Plane");
  auto* road = plane.gameObject().GetComponent<MapTool>();
  // A piece without an end marker in the middle: the pieces after it keep their places and order.
  GameObject* odd = GameObject::Create("4_X1", &plane);
  // The road is now 4_C3, 4_A1, 4_X1, 4_A2, 4_A1, with the odd piece between two that were joined
  // before.
  odd->transform().SetSiblingIndex(2);
  // Moved far off, so that joining this piece by mistake would show as a changed position.
  plane.GetChild(3)->SetLocalPosition(Vec3(100, 0, 0));
  LogCapture log;
  road->OnReset();
  ASSERT_EQ(plane.childCount(), 5);
  EXPECT_EQ(plane.GetChild(0)->gameObject().name, "4_C3");
  EXPECT_EQ(plane.GetChild(1)->gameObject().name, "4_A1");
  EXPECT_EQ(plane.GetChild(2), &odd->transform());
  // The odd piece itself is still joined to the one before it; only what follows has nothing to
  // attach to.
  ExpectNear(odd->transform().position(), plane.GetChild(1)->Find("endPosition")->position(), 1e-3f, "joined");
  ExpectNear(plane.GetChild(3)->localPosition(), Vec3(100, 0, 0), 1e-5f, "after the gap");
  EXPECT_TRUE(log.Contains("road piece 4_X1 has no endPosition"));

  // Without its start piece the road is still joined from its first piece.
  road->roadLevel = 3;
  DestroyImmediate(&plane.GetChild(0)->gameObject());
  DestroyImmediate(odd);
  LogCapture missing;
  road->OnReset();
  EXPECT_TRUE(missing.Contains("no road start piece Prefabs/InGame/Plane/3_C3"));
  // Five pieces less the two destroyed, with no start piece put in front.
  EXPECT_EQ(plane.childCount(), 3);
  // This is the piece that stood at x = 100; with the odd one gone it is joined again.
  ExpectNear(plane.GetChild(1)->position(), plane.GetChild(0)->Find("endPosition")->position(), 1e-3f, "joined");
}

TEST_F(StageTest, ParkingLayoutReplacesTheRootsChildrenAndStopsWithoutRootOrLayout) {
  EXPECT_EQ(MapTool_ParkingArea::LayoutPath(1), "Prefabs/InGame/Plane/P001");
  EXPECT_EQ(MapTool_ParkingArea::LayoutPath(12), "Prefabs/InGame/Plane/P012");
  EXPECT_EQ(MapTool_ParkingArea::LayoutPath(1234), "Prefabs/InGame/Plane/P1234");
  // The digits are padded to three and the sign stands outside them, unlike "%03d", which would
  // give P-01.
  EXPECT_EQ(MapTool_ParkingArea::LayoutPath(-1), "Prefabs/InGame/Plane/P-001");

  GameObject* piece = Instantiate("Prefabs/InGame/Plane/4_D1", &Group("Plane"));
  auto* tool = piece->GetComponent<MapTool_ParkingArea>();
  Transform* root = piece->transform().Find("ParkingArea");
  // No layout exists for 2. The old child must survive, so the layout has to be found before the
  // root is emptied.
  tool->parkingAreaIndex = 2;
  LogCapture log;
  tool->Building();
  EXPECT_TRUE(log.Contains("no parking layout Prefabs/InGame/Plane/P002"));
  ASSERT_EQ(root->childCount(), 1);
  EXPECT_EQ(root->GetChild(0)->gameObject().name, "Placeholder");

  tool->parkingAreaIndex = 1;
  tool->Building();
  // The second run must replace the first P001 and not put another beside it.
  tool->Building();
  ASSERT_EQ(root->childCount(), 1);
  EXPECT_EQ(root->GetChild(0)->gameObject().name, "P001");

  GameObject* bare = GameObject::Create("4_D2", &Group("Plane"));
  bare->AddComponent<MapTool_ParkingArea>()->Building();
  EXPECT_TRUE(log.Contains("no \"ParkingArea\" child"));
}

TEST_F(StageTest, FieldsLieBeyondBothEndsOfTheRoadFacingAwayFromIt) {
  Build(R"json({ "roadLevel": 4, "InGamePlane": [ { "Name": "4_A1" }, { "Name": "4_B3" }, { "Name": "4_A2" } ] })json");
  Transform& plane = Group("Plane");
  plane.gameObject().GetComponent<MapTool>()->OnReset();  // built again: still one field per end
  Transform& ends = Group(MapTool::kRoadEndGroup);
  ASSERT_EQ(ends.childCount(), 2);
  const Transform& start = *plane.GetChild(0);
  // This relies on the last child of "Plane" being a road piece, which holds because the fields
  // live in a group of their own.
  const Transform& last = *plane.GetChild(plane.childCount() - 1)->Find("endPosition");
  ExpectNear(ends.GetChild(0)->position(), start.position(), 1e-3f, "at the start");
  ExpectNear(ends.GetChild(0)->forward(), -start.forward(), 1e-3f, "away from the first piece");
  ExpectNear(ends.GetChild(1)->position(), last.position(), 1e-3f, "at the end");
  ExpectNear(ends.GetChild(1)->forward(), last.forward(), 1e-3f, "on past the last piece");
  EXPECT_EQ(plane.childCount(), 4) << "the fields are not road pieces";
}
