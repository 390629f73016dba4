// Billboards pick one picture of their atlas when they appear: every cell shows up over many boards
// and no offset falls between cells.
#include <set>
#include <utility>

#include "ParkingFixture.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/BillboardObject.h"

using namespace holm;
using namespace holm::parkingtest;

namespace {

TEST_F(ParkingTest, BillboardsShowEveryPictureOfTheirAtlasAndOnlyWholeOnes) {
  // The x offset is the column divided by the columns, so thirds round to 0, 33 and 67. The y
  // offset is 0.1 plus the row divided by the rows, which gives 10 and 60 for two rows.
  const struct {
    float columns, rows;
    std::set<std::pair<int, int>> cells;  // offsets in hundredths
  } kCases[] = {{3, 2, {{0, 10}, {33, 10}, {67, 10}, {0, 60}, {33, 60}, {67, 60}}},
                {4, 1, {{0, 10}, {25, 10}, {50, 10}, {75, 10}}}};
  // A fixed seed makes the picks the same in every run, so 80 boards cannot miss a cell by chance.
  Random::Global().Seed(7);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.columns);
    std::vector<MeshRenderer*> boards;
    for (int i = 0; i < 80; ++i) {
      GameObject* board = GameObject::Create("Billboard", &objectGroup->transform());
      auto* billboard = board->AddComponent<BillboardObject>();
      billboard->maxIndexX = c.columns;
      billboard->maxIndexY = c.rows;
      boards.push_back(GameObject::Create("Picture", &board->transform())->AddComponent<MeshRenderer>());
    }
    // The pictures are read only after a frame has run, when the boards have made their pick.
    engine.RunFrames(1);
    std::set<std::pair<int, int>> seen;
    for (MeshRenderer* board : boards) {
      const Vec2 offset = board->material().offset;
      seen.insert({static_cast<int>(std::lround(offset.x * 100)), static_cast<int>(std::lround(offset.y * 100))});
    }
    // Equal sets rule out both a cell never picked and an offset between cells.
    EXPECT_EQ(seen, c.cells);
  }
}

}  // namespace
