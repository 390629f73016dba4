// The match-making screen, searching and then with both drivers and their flags, rendered through
// the real game on an offscreen GLES surface.
#include <gtest/gtest.h>

#include "GoldenImage.h"
#include "HeadlessGame.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderer.h"
#include "game/match/MultiMatchPopup.h"
#include "game/progress/MainManager.h"
#include "game/screens/MainScene.h"
#include "game/ui/UIManager.h"

using namespace holm;

namespace {

constexpr float kFrame = 1.f / 60.f;

TEST(MatchGoldenTest, SearchingAndBothDriversKnown) {
  HeadlessGame game({std::string(HOLM_SOURCE_DIR) + "/assets", std::string(HOLM_BINARY_DIR) + "/generated-assets"});
  if (!game.AttachOffscreenRender(640, 360)) GTEST_SKIP() << "no offscreen OpenGL ES 3 context here; skipped";
  ui::UiRenderer canvases;
  game.render()->AddOverlay(&canvases);
  Screen::SetSize(640, 360);
  Random::Global().Seed(1);
  MainManager* main = MainManager::Instance();
  game.engine().RunFrames(2, kFrame);
  main->isFirstMainView = false;
  ASSERT_TRUE(game.engine().scenes().LoadScene(MainScene::GetScenePath()));
  game.engine().RunFrames(30, kFrame);

  auto* popup = dynamic_cast<MultiMatchPopup*>(UIManager::Instance()->Show(
      MultiMatchPopup::GetViewName(), Options().Set("name1", "Alice").Set("nation1", "gb")));
  ASSERT_NE(popup, nullptr);
  game.engine().RunFrames(30, kFrame);
  Image searching;
  ASSERT_TRUE(game.render()->ReadPixels(searching));
  EXPECT_EQ(GoldenImage::Check(searching, "match_searching"), "");

  popup->Initialize(Options().Set("name2", "Bob").Set("nation2", "kr").Set("mapIndex", 3));
  game.engine().RunFrames(10, kFrame);
  Image matched;
  ASSERT_TRUE(game.render()->ReadPixels(matched));
  EXPECT_EQ(GoldenImage::Check(matched, "match_found"), "");
}

}  // namespace
