#pragma once
// One car card of the result: ownership, the four stats, the level bar and medal, and the ways to
// buy or upgrade it in the shop. After a run the current car's bar fills from its old level to
// the new one, one level at a time, with a medal burst at each level reached.
#include <array>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/ScrollItem.h"

namespace holm {

class ScrollItem_Car : public ScrollItem {
 public:
  static constexpr float kMaxLevel = 3;
  static constexpr float kLevelStepEnd = 0.01f;
  static constexpr float kStepSeconds = 1;
  static constexpr float kMedalScale = 1.3f;
  static constexpr float kMedalSeconds = 0.5f;
  static constexpr int kTopUpgrade = 9;

  static void Describe(ComponentTypeBuilder<ScrollItem_Car>&) {}

  void Refresh() override;
  // Fills the level bar from `prevLevel` to the car's level now.
  void SetAnimation(float prevLevel);

  // The level bar for a level: full from the top level, else the progress through the level.
  static float BarValue(float level);
  static float BarMin(float level) { return level >= 1 ? -0.07f : 0.f; }
  // The medal picture of a whole level; empty below level 1.
  static std::string MedalImage(int wholeLevel);
  // The fills from `prevLevel` to `level`: up to just short of each level reached, then on.
  static std::vector<std::pair<float, float>> LevelSteps(float prevLevel, float level);

  Handle<ui::Button> btnCar, btnBuy, btnBuy_Ad, btnBuy_Stage, btnUpgrade;
  Handle<ui::Image> imgCar, imgMedal;
  Handle<GameObject> imgLock, pnlSldList, imgUse, imgGold, ptcMedal;
  Handle<ui::Slider> sldExp;
  std::array<Handle<ui::Slider>, 4> sldStats;
  Handle<ui::Text> lblGold, lblBuy_Stage;

 private:
  void Bind();
  void ShowLevel(float level);
  void ShowOwned(int c);
  void ShowForSale(int c);
  void RunStep(std::vector<std::pair<float, float>> steps, size_t at);
  void BurstMedal();
  void OnClickCar();
  void OpenShop(ui::Button* pressed);

  bool _bound = false;
};

}  // namespace holm
