#pragma once
// The lobby: gold and stars, the paged stage list, the side buttons to the shop, the garage, the
// options and the game service, and once per app run an opening panel with the title. Every
// number comes from the progress manager; the lobby keeps nothing of its own but its widgets.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LANGUAGE.h"
#include "game/screens/ScrollList_Stage.h"
#include "game/services/BridgeFollowers.h"
#include "game/ui/ViewBase.h"

namespace holm {

class MainView : public ViewBase {
 public:
  static std::string GetViewName() { return "MainView"; }
  static constexpr float kTitleStartX = 1200;
  static constexpr float kTitleSlideSeconds = 1;
  static constexpr float kStartFadeSeconds = 2;
  static constexpr float kOpeningFadeSeconds = 1;
  static constexpr int kVideoGold = 30;

  static void Describe(ComponentTypeBuilder<MainView>& t) { ViewBase::Describe(t); }
  // The title and video-button pictures of a language.
  static std::string TitleImage(LANGUAGE language);
  static std::string VideoRewardImage(LANGUAGE language);

  bool isBaseView() const override { return true; }
  void Start() override;
  void Update() override;
  void SetChild() override;
  void Initialize(const Options& options) override;
  void BackKeyAction() override;

  void Refresh();
  // Builds every stage page anew, after the saved progress was replaced.
  void Refresh_ItemList();

  void OnClickStart();
  void OnClickStart2();
  void OnClickVideoReward();
  void OnClickGold();
  void OnClickGarage();
  void OnClickGameCenter();
  void OnClickOption();
  void OnClickAchieve();
  void OnClickLeader();
  void OnClickMore();
  void OnClickShare();
  void OnClickExit();
  void OnClickChallenger();
  void OnClickMultir();

  Handle<ui::Button> btnGameCenter, btnVideoReward, btnGold, btnOption, btnExit;
  Handle<ui::Button> btnAchieve, btnLeader, btnMore, btnShare, btnGarage, btnStart, btnStart2;
  Handle<ui::Button> btnChallenge, btnMulti;
  Handle<GameObject> effAd, imgAdOff;
  Handle<ui::Image> imgTitle, imgVideoReward;
  Handle<ui::Text> lblGold, lblStar;
  Handle<ui::CanvasGroup> imgOpening;
  Handle<ScrollList_Stage> scrollList;

 private:
  void SetChildManually();
  void Wire(const Handle<ui::Button>& button, void (MainView::*handler)());
  // The top-view and lock check, the press feedback and the click sound; false when ignored.
  bool Press(const Handle<ui::Button>& button);
  void ShowOpening();
  void ShowStartButtons();
  // Opens another screen; one that is not there yet is logged once and the lobby stays.
  void OpenScreen(const std::string& viewName, const Options& options = {});
  Options ShopExit();
  void CloseOpening(const Handle<ui::Button>& pressed);
  // On a desktop, Return closes the opening, then starts the next stage to play.
  void OnReturnKey();
  void ReadDebugKeys();
  void CheckRecord();
  // Redraws on the bridge's ad, reward, purchase and saved-game answers while the lobby exists.
  void FollowBridge();

  BridgeFollowers _followers;
  bool _openingWaits = false;
};

}  // namespace holm
