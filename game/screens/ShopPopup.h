#pragma once
// The shop: a gold tab of six packs bought through the store, and a garage tab that shows one car
// at a time to buy (by gold, by stage progress or by a video), to select and to upgrade. Every
// rule belongs to the progress manager; the shop reads them and calls them. Hidden, not
// destroyed, so the shown car and the tab survive until an opener passes others.
#include <array>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/screens/ScrollList_Car2.h"
#include "game/services/BridgeFollowers.h"
#include "game/ui/ViewBase.h"

namespace holm {

class ShopPopup : public ViewBase {
 public:
  static std::string GetViewName() { return "ShopPopup"; }
  static constexpr int kPackCount = 6;
  static constexpr int kStatCount = 4;
  static constexpr int kTopLevel = 9;
  static constexpr float kUpgradeSeconds = 0.5f;

  static void Describe(ComponentTypeBuilder<ShopPopup>& t) { ViewBase::Describe(t); }

  // One upgrade row: the stat's button and its parts.
  struct StatRow {
    Handle<ui::Button> button, btnInfo;
    Handle<GameObject> imgFinish;
    Handle<ui::Slider> sldLimit, sldGuage;
    Handle<ui::Text> lblPrice;
  };
  // What a row shows for the shown car: whole parts of the table's values.
  struct StatValues {
    int limit = 0, cur = 0, price = 0;
  };

  void SetChild() override;
  void Initialize(const Options& options) override;
  void BackKeyAction() override;

  void Refresh();
  void ShowUpgradeEffect(int carIndex, int upGradeIndex);
  int GetCarIndex() const { return _garageIndex; }
  void SetCarIndex(int garageIndex);
  StatValues Stat(int carIndex, int k) const;

  void OnClickClose();
  void OnClickPack(int i);
  void OnClickBuy();
  void OnClickBuyAd();
  void OnClickSelect();
  void OnClickStat(int k);
  void OnClickInfo(int k);
  void OnClickPre();
  void OnClickNext();
  void OnToggle(ui::Toggle& toggle);

  Handle<ui::Text> lblGold, lblBuy, lblBuy_Stage;
  Handle<ui::Toggle> Toggle1, Toggle2;
  Handle<GameObject> GoldPanel, GaragePanel, imgUse, imgLock, imgSelected, imgBuy_Stage;
  Handle<ui::Image> imgCar;
  Handle<ui::Button> btnClose, btnBuy, btnSelect, btnBuy_Ad, btnPre, btnNext;
  std::array<Handle<ui::Button>, kPackCount> btnGold;
  std::array<StatRow, kStatCount> rows;
  Handle<ScrollList_Car2> carList;

 private:
  void BindRows(Transform& root);
  void WireAll();
  bool Press(ui::Selectable* control, const char* sound = "Sounds/SFX/GU1");
  void StepUpgradeEffect(int k, float a, float gaugeFrom, float gaugeTo, float gold, bool finished);
  void ShowCarPanel(int g, bool owned, bool ready);
  void ShowRow(int g, int k, bool owned, bool ready);
  void ToGoldTab();
  void CenterCarList();
  // Redraws on the bridge's ad, reward and purchase answers while the shop exists.
  void FollowBridge();
  void OnAdsReward();

  int _garageIndex = -1;
  BridgeFollowers _followers;
  LambdaFunc _exit = [] {};
};

}  // namespace holm
