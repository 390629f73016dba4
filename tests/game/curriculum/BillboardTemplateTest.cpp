// The road-side billboard as stages place it: its own poster atlas (not the missing-texture stand-in),
// one whole poster of the six per board, and the poster's face turned to the driver coming up the road.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "HeadlessGame.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/stage/InGameTemplate.h"

using namespace holm;

namespace {

TEST(BillboardTemplateTest, ShowsWholePostersOfItsOwnAtlasFacingTheOncomingDriver) {
  HeadlessGame game({HOLM_ASSETS_DIR, HOLM_GENERATED_ASSETS_DIR});
  ASSERT_TRUE(game.LoadGameScene());
  const std::shared_ptr<Template> source = InGameTemplate::Load("Prefabs/InGame/Object/Billboard");
  ASSERT_TRUE(source);
  Random::Global().Seed(3);
  std::vector<GameObject*> boards;
  for (int i = 0; i < 60; ++i) boards.push_back(TemplateInstantiator::Instantiate(*source, game.group("Object")));
  game.engine().RunFrames(1);

  std::set<std::pair<int, int>> cells;
  for (GameObject* board : boards) {
    auto* poster = board->GetComponentInChildren<MeshRenderer>();
    ASSERT_NE(poster, nullptr);
    ASSERT_TRUE(poster->material().texture);
    EXPECT_NE(poster->material().texture, Texture::Placeholder()) << "the poster atlas is missing";
    const Vec2 offset = poster->material().offset;
    cells.insert({static_cast<int>(std::lround(offset.x * 3)), static_cast<int>(std::lround((offset.y - 0.1f) * 2))});
  }
  const std::set<std::pair<int, int>> six{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
  EXPECT_EQ(cells, six);

  // A driver coming up the road looks along +z: the poster's face must look back along -z.
  const auto* poster = boards.front()->GetComponentInChildren<MeshRenderer>();
  ASSERT_TRUE(poster->mesh && !poster->mesh->vertices.empty());
  for (const auto& vertex : poster->mesh->vertices) EXPECT_LT(vertex.normal.z, -0.9f);
}

}  // namespace
