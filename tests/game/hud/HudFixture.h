#pragma once
// The shipped HUD template under the real run controller and the real controls, in a game scene
// whose UI root has a canvas fitted to the screen.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/screens/ScreenComponents.h"
#include "game/vehicle/camera/CameraComponents.h"
#include "game/vehicle/controls/ControlComponents.h"
#include "tests/game/runflow/RunFlowFixture.h"

namespace holm::hudtest {

using namespace holm::runtest;

inline std::filesystem::path AssetRoot() { return std::filesystem::path(HOLM_SOURCE_DIR) / "assets"; }

inline std::string ReadAsset(const std::string& path) {
  std::ifstream in(AssetRoot() / (path + ".json"), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Canvas-space rectangle of a widget (world units: the 1280 x 720 design area from (0, 0)).
struct Box {
  float left, bottom, right, top;
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

class HudTemplate : public RunFlowTest {
 public:
  void SetUp() override {
    Screen::SetSize(1280, 720);
    RunFlowTest::SetUp();
    RegisterControlComponents();
    RegisterCameraComponents();
    RegisterScreenComponents();
    Write("UI/View/GameView", ReadAsset("UI/View/GameView"));
    // The fixture's UI root is bare; the game's has a canvas fitted to the screen.
    GameObject* root = GameObject::Find("UIRoot");
    root->AddComponent<ui::CanvasScaler>();
    root->AddComponent<ui::Canvas>();
  }
  void TearDown() override {
    RunFlowTest::TearDown();
    Screen::Reset();
  }
  Transform& Widget(const std::string& path) {
    Transform* found = view().transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found ? *found : view().transform();
  }
  std::string Label(const std::string& path) { return Widget(path).gameObject().GetComponent<ui::Text>()->text(); }
  Box BoxOf(const std::string& path) {
    auto* rect = Widget(path).gameObject().GetComponent<ui::RectTransform>();
    const auto corners = rect->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
  }
};

}  // namespace holm::hudtest
