/*
 * Exercises a component that keeps a curve, samples it into a world-space path and tells listeners
 * when that path is rebuilt. A new curve or a changed sampling setting rebuilds the path and then
 * calls the listeners in the order they were added, while moving the object shifts the path and
 * calls nobody. The tests also change the listener list, or destroy the owner, from inside a
 * callback, and load and clone the curve through the component registry.
 */
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/path/PathCreator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCloner.h"

using namespace holm;

namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

BezierPath Square(float side) {
  BezierPath path({{0, 0, 0}, {side, 0, 0}, {side, 0, side}, {0, 0, side}}, true);
  path.SetGlobalNormalsAngle(90.f);
  return path;
}

// Members initialise from top to bottom, so the engine is up before the object is created, and the
// object exists before the component is added to it.
class PathCreatorTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* root = GameObject::Create("Plane");
  PathCreator* creator = root->AddComponent<PathCreator>();
};

}  // namespace

TEST_F(PathCreatorTest, BuildsInWorldSpaceAndFollowsTheTransform) {
  root->transform().SetPosition({100, 0, 0});
  root->transform().SetEulerAngles({0, 90, 0});
  int updates = 0;
  creator->AddPathUpdatedListener([&] { ++updates; });
  creator->SetBezierPath(Square(40));
  EXPECT_EQ(updates, 1);
  const VertexPath& path = creator->path();
  ASSERT_GT(path.NumPoints(), 100);
  for (int i = 0; i < path.NumPoints(); i += 17)
    ExpectNear(path.GetPoint(i), root->transform().TransformPoint(path.localPoints()[i]));
  const float length = path.length();

  // Moving the object (here through a new parent) carries the path along without resampling.
  GameObject* group = GameObject::Create("GameRoot");
  root->transform().SetParent(&group->transform(), true);
  group->transform().SetPosition({0, 0, 25});
  const VertexPath& moved = creator->path();
  // Vertex 0 is the local origin, first at world x = 100, and the group then adds 25 in z.
  ExpectNear(moved.GetPoint(0), Vec3(100, 0, 25));
  EXPECT_NEAR(moved.length(), length, 1e-3f);
  EXPECT_NEAR(moved.GetClosestDistanceAlongPath({100, 0, 25}), 0.f, 1e-3f);
  EXPECT_EQ(updates, 1);
}

TEST_F(PathCreatorTest, ListenersSeeTheNewPathAndCanBeRemoved) {
  creator->SetBezierPath(Square(20));
  std::vector<float> seenLengths;
  // Reading the path inside the callback shows that the rebuild comes before the call. The
  // straight sides add up to 80 for the old square and 160 for the new one, so 140 separates them.
  const int first = creator->AddPathUpdatedListener([&] { seenLengths.push_back(creator->path().length()); });
  int secondCalls = 0;
  const int second = creator->AddPathUpdatedListener([&] { ++secondCalls; });

  creator->SetBezierPath(Square(40));
  ASSERT_EQ(seenLengths.size(), 1u);
  EXPECT_GT(seenLengths[0], 140.f);  // the rebuilt path, not the old 20-unit square

  creator->RemovePathUpdatedListener(first);
  creator->SetBezierPath(Square(30));
  EXPECT_EQ(seenLengths.size(), 1u);
  EXPECT_EQ(secondCalls, 2);

  // A listener that removes the next one: that one is not called in the same round.
  creator->RemovePathUpdatedListener(second);
  int removerCalls = 0, victimCalls = 0, lateCalls = 0;
  // The remover reads this by reference when it runs, so it sees the id assigned after both
  // listeners are in place.
  int victim = 0;
  creator->AddPathUpdatedListener([&] {
    ++removerCalls;
    creator->RemovePathUpdatedListener(victim);
    creator->AddPathUpdatedListener([&] { ++lateCalls; });
  });
  victim = creator->AddPathUpdatedListener([&] { ++victimCalls; });
  creator->TriggerPathUpdate();
  EXPECT_EQ(removerCalls, 1);
  EXPECT_EQ(victimCalls, 0);
  EXPECT_EQ(lateCalls, 0);  // added during the round: heard from the next one on
}

TEST_F(PathCreatorTest, ListenerMayDestroyTheHolder) {
  creator->SetBezierPath(Square(20));
  int after = 0;
  // This destroys the component while it is still going through its listeners, so the round must
  // end without touching it again; root and creator are not usable from here on.
  creator->AddPathUpdatedListener([&] { engine.world().DestroyImmediate(root); });
  creator->AddPathUpdatedListener([&] { ++after; });
  creator->TriggerPathUpdate();
  EXPECT_EQ(after, 0);
}

TEST_F(PathCreatorTest, SamplingSettingsRebuildAndRefuseNonsense) {
  creator->SetBezierPath(Square(40));
  const int coarse = creator->path().NumPoints();
  int updates = 0;
  creator->AddPathUpdatedListener([&] { ++updates; });
  creator->SetVertexSpacing(0.5f);
  EXPECT_EQ(updates, 1);
  EXPECT_NEAR(creator->path().NumPoints(), 2 * coarse, 2);
  LogCapture log;
  // NaN compares false with everything, so a plain test for values at or below zero would let it
  // through.
  creator->SetVertexSpacing(std::numeric_limits<float>::quiet_NaN());
  creator->SetVertexSpacing(-1.f);
  creator->SetMaxAngleError(0.f);
  creator->SetVertexSpacing(0.5f);  // unchanged: no rebuild
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(creator->vertexSpacing(), 0.5f);
  EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(PathCreatorTest, TemplateFieldsReadAndCloneThePath) {
  ComponentRegistry::Get().Add<PathCreator>("PathCreator");
  const ComponentType* type = ComponentRegistry::Get().Find("PathCreator");
  ASSERT_NE(type, nullptr);
  const ComponentField* field = type->FindField("bezierPath");
  ASSERT_NE(field, nullptr);
  const FieldContext context;

  // With no isClosed key the path comes out closed.
  const auto good = nlohmann::json::parse(R"({"anchors": [[0,0,0],[30,0,0],[30,0,30],[0,0,30]],
                                              "globalNormalsAngle": 90})");
  ASSERT_TRUE(field->read(*creator, good, context));
  EXPECT_TRUE(creator->bezierPath().isClosed());
  EXPECT_EQ(creator->bezierPath().NumAnchorPoints(), 4);
  ExpectNear(creator->path().GetNormal(3), Math::Up);
  const float length = creator->path().length();
  EXPECT_GT(length, 100.f);

  // Wrong in turn are the top-level type, an anchor with two numbers, a text flag and a text
  // anchor list. A failed read must leave the earlier path as it was.
  for (const char* bad : {R"([1, 2])", R"({"anchors": [[0,0],[1,1,1]]})", R"({"anchors": [[0,0,0]], "isClosed": "x"})",
                          R"({"anchors": "none"})"}) {
    EXPECT_FALSE(field->read(*creator, nlohmann::json::parse(bad), context)) << bad;
  }
  EXPECT_FLOAT_EQ(creator->path().length(), length);

  root->transform().SetPosition({0, 0, 500});
  GameObject* copy = Instantiate(*root);
  copy->transform().SetPosition({-200, 0, 0});
  const PathCreator* copied = copy->GetComponent<PathCreator>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NEAR(copied->path().length(), length, 1e-3f);
  // The copy places its path by its own transform, and moving it leaves the source at z = 500.
  ExpectNear(copied->path().GetPoint(0), {-200, 0, 0});
  ExpectNear(creator->path().GetPoint(0), {0, 0, 500});
}
