// The HUD drawn by real GLES with its real pictures, posed mid-run (parking 1 of 3, a notice, the
// parking hint, the cockpit gauges), compared with golden/hud_layout0.png and golden/hud_layout1.png
// (HOLM_UPDATE_GOLDEN=1 rewrites them).
#include <gtest/gtest.h>

#include <cstdlib>

#include "GoldenImage.h"
#include "HudFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderer.h"
#include "game/vehicle/camera/CameraControlButton.h"

using namespace holm;
using namespace holm::hudtest;

namespace {

constexpr double kMaxDifferingShare = 0.01;
constexpr int kChannelTolerance = 24;

class HudGolden : public HudTemplate {
 public:
  void SetUp() override {
    HudTemplate::SetUp();
    render = RenderSystem::CreateOffscreen(1280, 720);
    if (!render) GTEST_SKIP() << "no offscreen OpenGL ES 3 context here; skipped";
    // The pictures the build drew from their drawings.
    ResourceStore::Get().Mount(std::filesystem::path(HOLM_BINARY_DIR) / "generated-assets");
    AddBackdrop();
    render->AddOverlay(&overlay);
    engine().AddSystem(render.get());
  }
  void TearDown() override {
    if (render) {
      engine().RemoveSystem(render.get());
      render->RemoveOverlay(&overlay);
    }
    HudTemplate::TearDown();
  }
  // Sky over asphalt in place of the 3-D view, so the dark panels show as they do on a road.
  void AddBackdrop() {
    Transform& root = GameObject::Find("UIRoot")->transform();
    const std::pair<Vec4, float> bands[] = {{Vec4(0.49f, 0.79f, 0.96f, 1), 1.f}, {Vec4(0.29f, 0.31f, 0.34f, 1), 0.45f}};
    for (const auto& [colour, top] : bands) {
      GameObject* band = GameObject::Create("Backdrop", &root);
      auto* rect = band->AddComponent<ui::RectTransform>();
      rect->SetAnchorMin(Vec2(0));
      rect->SetAnchorMax(Vec2(1, top));
      rect->SetSizeDelta(Vec2(0));
      band->AddComponent<ui::Image>()->SetColor(colour);
    }
  }
  // The run as a player sees it a few seconds in.
  void Pose() {
    GameView& run = Start(GameMode::GM_STAGE, 2, Description(20, Missions("ParkingMObject", 3)));
    auto* car = _world->group("Player")->GetChild(0)->gameObject().GetComponent<ScriptedPlayerCar>();
    car->speed = 12.5f;
    car->rpm = 3500;
    ClearFirstMission();
    run.RefreshGoalMission(42, 0);
    Widget("btnCameraControl").gameObject().GetComponent<CameraControlButton>()->type = 3;
    run.RefreshMission(true, false);
    run.RefreshNotice(NoticeKind::Notice_Left, 60, false, false);
    // Halfway through the notice's second flash, 12.75 s left.
    RunSeconds(1.f);
  }
  void Check(const std::string& name) {
    Image actual;
    ASSERT_TRUE(render->ReadPixels(actual));
    const std::filesystem::path golden =
        std::filesystem::path(HOLM_SOURCE_DIR) / "tests/game/hud/golden" / (name + ".png");
    if (const char* update = std::getenv("HOLM_UPDATE_GOLDEN"); update && std::string(update) == "1") {
      std::filesystem::create_directories(golden.parent_path());
      ASSERT_TRUE(actual.WritePng(golden.string()));
      return;
    }
    const auto expected = Image::ReadPng(golden.string());
    ASSERT_TRUE(expected) << "no golden picture " << golden << " (make it with HOLM_UPDATE_GOLDEN=1)";
    const double share = GoldenImage::DifferingShare(actual, *expected, kChannelTolerance);
    if (share > kMaxDifferingShare) {
      const std::string seen = std::string(HOLM_BINARY_DIR) + "/" + name + ".actual.png";
      actual.WritePng(seen);
      FAIL() << share * 100 << " % of pixels differ; this run's picture is " << seen;
    }
  }

  std::unique_ptr<RenderSystem> render;
  ui::UiRenderer overlay;
};

class HudGoldenLayout : public HudGolden, public ::testing::WithParamInterface<int> {};

TEST_P(HudGoldenLayout, LooksAsItDid) {
  progress->controlType = GetParam();
  Pose();
  Check("hud_layout" + std::to_string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(ControlLayouts, HudGoldenLayout, ::testing::Values(0, 1));

}  // namespace
