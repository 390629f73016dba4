/*
 * Checks that a length along a path and a width to its side become an object's position and
 * rotation, and can be read back from them. Apply goes from the values to the transform and
 * ReadPosition from the transform to the values. The fixture gives each test a closed path and one
 * object carrying the component, which is not handed the path by the tests.
 */
#include "game/ui/CurvedPosUtil.h"

#include <gtest/gtest.h>

// Engine.h needs Component complete before it.
#include "engine/scene/GameObject.h"

#include "engine/app/Engine.h"
#include "engine/core/Math.h"

namespace holm::uitest {
namespace {

class CurvedPosUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* plane = GameObject::Create("Plane");
    path = plane->AddComponent<PathCreator>();
    // A closed loop through the corners of a 200-unit square, so the lengths tested lie on
    // different sides with different headings.
    path->SetBezierPath(BezierPath({Vec3(0, 0, 0), Vec3(0, 0, 200), Vec3(200, 0, 200), Vec3(200, 0, 0)}, true));
    object = GameObject::Create("Sign");
    util = object->AddComponent<CurvedPosUtil>();
  }
  Engine engine;
  PathCreator* path = nullptr;
  GameObject* object = nullptr;
  CurvedPosUtil* util = nullptr;
};

TEST_F(CurvedPosUtilTest, AppliedValuesReadBackAndFaceThePath) {
  for (auto [length, width] :
       std::vector<std::pair<float, float>>{{CurvedPosUtil::kNewObjectLength, 0}, {40, 3.5f}, {300, -6}, {610, 2}}) {
    util->length = length;
    util->width = width;
    util->Apply();
    const VertexPath& p = path->path();
    EXPECT_GT(glm::dot(object->transform().forward(), p.GetDirectionAtDistance(length)), 0.99f) << length;
    util->ReadPosition();
    EXPECT_NEAR(util->length, length, 0.5f) << length;
    EXPECT_NEAR(util->width, width, 0.05f) << length;
    EXPECT_EQ(util->bLength, util->length);
  }
}

TEST_F(CurvedPosUtilTest, ReadingUsesTheNearestPointAndTheObjectsSides) {
  const VertexPath& p = path->path();
  const Vec3 direction = p.GetDirectionAtDistance(100);
  // Up cross forward is right: for a path along +z this gives +x.
  const Vec3 right = glm::normalize(glm::cross(Vec3(0, 1, 0), direction));
  object->transform().SetPosition(p.GetPointAtDistance(100) - right * 3.f);
  object->transform().SetRotation(Math::LookRotation(direction));
  util->ReadPosition();
  const float along = util->length;
  EXPECT_NEAR(along, 100, 0.5f);
  EXPECT_NEAR(util->width, -3, 0.05f) << "to the object's left";
  object->transform().SetRotation(Math::LookRotation(-direction));
  util->ReadPosition();
  EXPECT_NEAR(util->length, path->path().length() - along, 0.5f) << "facing against the path counts from the end";
}

TEST_F(CurvedPosUtilTest, UnchangedValuesMoveNothingUntilAskedToInitialise) {
  util->length = 50;
  util->Apply(true);
  const Vec3 placed = object->transform().position();
  // Moved behind the component's back: with length and width unchanged, a plain Apply leaves the
  // object there, and only the call with true puts it back.
  object->transform().SetPosition(Vec3(500, 0, 500));
  util->Apply();
  EXPECT_EQ(object->transform().position(), Vec3(500, 0, 500));
  util->Apply(true);
  EXPECT_NEAR(glm::length(object->transform().position() - placed), 0, 1e-3f);
}

}  // namespace
}  // namespace holm::uitest
