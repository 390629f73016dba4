// Stage 1 as the player first sees it, rendered through the real game (stage loader, car, cameras,
// road, buildings, light and fog) on an offscreen GLES surface: the chase camera at the start and
// the driver's seat. The HUD is left out: its own tests look at it.
#include <gtest/gtest.h>

#include "GoldenImage.h"
#include "HeadlessGame.h"
#include "engine/core/Random.h"
#include "engine/render/RenderSystem.h"
#include "game/world/RunCamera.h"

using namespace holm;

namespace {

constexpr float kFrame = 1.f / 60.f;

TEST(StageGoldenTest, StageOneFromTheChaseCameraAndTheDriversSeat) {
  HeadlessGame game({std::string(HOLM_SOURCE_DIR) + "/assets", std::string(HOLM_BINARY_DIR) + "/generated-assets"});
  if (!game.AttachOffscreenRender(480, 270)) GTEST_SKIP() << "no offscreen OpenGL ES 3 context here; skipped";
  Random::Global().Seed(1);
  ASSERT_TRUE(game.LoadGameScene());
  ASSERT_TRUE(game.SetStage(GameMode::GM_STAGE, 1));
  game.engine().RunFrames(60, kFrame);
  Image chase;
  ASSERT_TRUE(game.render()->ReadPixels(chase));
  EXPECT_EQ(GoldenImage::Check(chase, "stage1_chase"), "");

  RunCamera* camera = RunCamera::Find();
  ASSERT_NE(camera, nullptr);
  for (int i = 0; i < 4 && camera->GetCameraType() != 3; ++i) camera->ChangeCameraStatus();
  ASSERT_EQ(camera->GetCameraType(), 3);
  game.engine().RunFrames(30, kFrame);
  Image seat;
  ASSERT_TRUE(game.render()->ReadPixels(seat));
  EXPECT_EQ(GoldenImage::Check(seat, "stage1_first_person"), "");
}

}  // namespace
