// The user-interface root keeps the whole reference area on screen whatever the screen's shape.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

#include "engine/app/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "game/ui/UISafearea.h"

namespace holm {
namespace {

struct ScreenCase {
  int width, height;
  Vec2 expected;
};

class UISafeareaTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void TearDown() override { Screen::Reset(); }
  Engine engine;
};

TEST_P(UISafeareaTest, WidensTheReferenceResolutionToTheScreensAspect) {
  const ScreenCase& c = GetParam();
  Screen::SetSize(c.width, c.height);
  GameObject* root = GameObject::Create("UIRoot");
  auto* scaler = root->AddComponent<ui::CanvasScaler>();
  scaler->referenceResolution = {1280, 720};
  root->AddComponent<UISafearea>();
  EXPECT_NEAR(scaler->referenceResolution.x, c.expected.x, 0.5f);
  EXPECT_NEAR(scaler->referenceResolution.y, c.expected.y, 0.5f);
  EXPECT_EQ(UISafearea::shiftValue(), Vec2(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Screens, UISafeareaTest,
                         ::testing::Values(ScreenCase{1920, 1080, {1280, 720}}, ScreenCase{2340, 1080, {1560, 720}},
                                           ScreenCase{1024, 768, {1280, 960}}));

// A window resized while the root lives: the scaler takes each new shape within a frame, and always
// from the root's own reference, not from the previous fit.
TEST(UISafeareaResizeTest, FollowsTheWindowWhenItChangesShape) {
  Engine engine;
  Screen::SetSize(960, 720);
  GameObject* root = GameObject::Create("UIRoot");
  auto* scaler = root->AddComponent<ui::CanvasScaler>();
  scaler->referenceResolution = {1280, 720};
  root->AddComponent<UISafearea>();
  engine.Frame(1 / 60.f);
  ASSERT_NEAR(scaler->referenceResolution.y, 960, 0.5f);
  for (const ScreenCase& c :
       {ScreenCase{1600, 600, {1920, 720}}, ScreenCase{1280, 720, {1280, 720}}, ScreenCase{900, 900, {1280, 1280}}}) {
    Screen::SetSize(c.width, c.height);
    engine.Frame(1 / 60.f);
    EXPECT_NEAR(scaler->referenceResolution.x, c.expected.x, 0.5f) << c.width << "x" << c.height;
    EXPECT_NEAR(scaler->referenceResolution.y, c.expected.y, 0.5f) << c.width << "x" << c.height;
  }
  Screen::Reset();
}

}  // namespace
}  // namespace holm
