// Roadside building sets: every set the building table names exists for every road level, the
// variants of a set differ, and nothing of a set stands on the asphalt of a piece it serves.
#include <algorithm>
#include <array>
#include <set>

#include "ContentFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/stage/MapTool_Building.h"

using namespace holm;
using namespace holm::contenttest;

namespace {

std::string SetName(int level, const BuildingKind& kind, int variant) {
  return std::to_string(level) + kind.prefix + std::to_string(variant);
}

// Points around the foot of a box collider, in world space.
std::vector<Vec3> Footprint(const BoxCollider& box) {
  std::vector<Vec3> points;
  // The points lie on the box's lower face, in a grid of three by three: corners, middles of the
  // edges and centre. A wide box whose corners all clear the road is still caught when its middle
  // does not. TransformPoint carries the object's rotation into the result.
  const Vec3 half = box.size() * 0.5f;
  for (float u : {-1.f, 0.f, 1.f})
    for (float w : {-1.f, 0.f, 1.f})
      points.push_back(box.transform().TransformPoint(box.center() + Vec3(u * half.x, -half.y, w * half.z)));
  return points;
}

}  // namespace

TEST_F(ContentTest, EveryBuildingSetOfTheTableExistsForEveryLevelAndItsVariantsDiffer) {
  for (int level : kLevels)
    for (const auto& [kind, set] : MapTool_Building::DefaultBuildingList()) {
      // A set's look, by where its solid things stand and how tall they are.
      std::set<std::vector<std::array<int, 3>>> looks;
      for (int variant = 1; variant <= set.variants; ++variant) {
        const std::string name = SetName(level, set, variant);
        SCOPED_TRACE(name);
        std::vector<std::string> problems;
        GameObject* dressing = Place("Prefabs/InGame/Building/" + name, problems);
        ASSERT_NE(dressing, nullptr);
        EXPECT_TRUE(problems.empty()) << problems.front();
        auto* renderer = dressing->GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->mesh, Mesh::Placeholder());
        for (const auto& material : renderer->materials) EXPECT_NE(material, Material::Placeholder());
        EXPECT_FALSE(dressing->GetComponentsInChildren<BoxCollider>().empty()) << "nothing solid to hit";
        std::vector<std::array<int, 3>> look;
        for (BoxCollider* box : dressing->GetComponentsInChildren<BoxCollider>()) {
          const Vec3 p = box->transform().position();
          // Values are rounded to tenths, so 12.34 becomes 123. Variants whose boxes differ by
          // less than that can count as the same look.
          look.push_back({static_cast<int>(std::lround(p.x * 10)), static_cast<int>(std::lround(p.z * 10)),
                          static_cast<int>(std::lround(box->size().y * 10))});
        }
        // Sorting makes the look independent of the order of the children, so the same boxes
        // listed differently are still a repeat.
        std::sort(look.begin(), look.end());
        looks.insert(look);
        DestroyImmediate(dressing);
      }
      // The set keeps equal looks once, so a repeated variant leaves it smaller than the number of
      // variants.
      EXPECT_EQ(static_cast<int>(looks.size()), set.variants)
          << std::to_string(level) + set.prefix << " repeats itself";
    }
}

TEST_F(ContentTest, RoadsideSetsKeepOffTheAsphaltOfEveryPieceTheyServe) {
  for (int level : kLevels)
    for (const auto& [kind, set] : MapTool_Building::DefaultBuildingList()) {
      std::vector<std::string> problems;
      // The table's key names the road piece, while its value names the building set. Both are
      // placed at the origin, so the set is tested in the position it has relative to its piece.
      GameObject* piece = Place("Prefabs/InGame/Plane/" + std::to_string(level) + kind, problems);
      ASSERT_NE(piece, nullptr);
      for (int variant = 1; variant <= set.variants; ++variant) {
        const std::string name = SetName(level, set, variant);
        SCOPED_TRACE(std::to_string(level) + kind + " with " + name);
        GameObject* dressing = Place("Prefabs/InGame/Building/" + name, problems);
        ASSERT_NE(dressing, nullptr);
        // Each variant brings new colliders, so the sync is repeated after every placement.
        Physics::SyncTransforms();
        int onTheGround = 0;
        for (BoxCollider* box : dressing->GetComponentsInChildren<BoxCollider>()) {
          // Houses and trees stand on grass; thin things (lamp posts, planters) may stand on pavement.
          const Vec3 size = box->size();
          // Both sides must exceed 1, so a post 6 high and 0.3 wide is not large, while a house 5
          // high and 8 by 3 wide is.
          const bool large = size.y > 4 && std::min(size.x, size.z) > 1;
          for (const Vec3& p : Footprint(*box)) {
            // SurfaceBelow counts only hits on the piece itself, so the set's own boxes above the
            // ground do not hide it.
            const auto y = SurfaceBelow(*piece, p.x, p.z);
            // A set may reach past the piece's ground, and such points have nothing to be checked
            // against. The count below makes sure that at least one point of the set was really
            // tested.
            if (!y) continue;
            ++onTheGround;
            // Asphalt lies at 0, so both grass at -0.03 and pavement at 0.14 pass, whichever side
            // of zero they are on.
            EXPECT_GT(std::abs(*y), 0.01f) << box->gameObject().name << " stands on asphalt at " << p.x << ", " << p.z;
            if (large) {
              EXPECT_NEAR(*y, kGrass, 0.005f) << box->gameObject().name << " is not on grass at " << p.x << ", " << p.z;
            }
          }
        }
        EXPECT_GT(onTheGround, 0) << "the piece's ground was not found under its set";
        DestroyImmediate(dressing);
      }
      DestroyImmediate(piece);
    }
}
