#include "game/screens/GameOptionPopup.h"

#include "game/progress/MainManager.h"
#include "game/services/AdaptManager.h"
#include "game/shell/MyUtils.h"
#include "game/ui/UIManager.h"

namespace holm {

void GameOptionPopup::SetChild() {
  Transform& root = transform();
  btnBg = FindChildComponent<ui::Button>(&root, "btnBg");
  btnExit = FindChildComponent<ui::Button>(&root, "imgPopup/btnExit");
  lblVersion = FindChildComponent<ui::Text>(&root, "imgPopup/lblVersion");
  lblReward = FindChildComponent<ui::Text>(&root, "imgPopup/lblReward");
  BindButton(btnBg);
  BindButton(btnExit);
  Handle<GameOptionPopup> self(this);
  BindSwitches(root, [self] {
    const GameOptionPopup* popup = self.Get();
    return popup && popup->CanClick();
  });
}

void GameOptionPopup::BindButton(const Handle<ui::Button>& button) {
  ui::Button* target = button.Get();
  if (!target) return;
  Handle<GameOptionPopup> self(this);
  target->onClick.RemoveAllListeners();
  target->onClick.AddListener([self] {
    if (GameOptionPopup* popup = self.Get()) popup->OnClickExit();
  });
}

void GameOptionPopup::Initialize(const Options& options) {
  SetChild();
  ShowSwitches();
  const MainManager* main = MainManager::Instance();
  if (ui::Text* version = lblVersion.Get()) version->SetText(main->appVersion);
  if (ui::Text* code = lblReward.Get()) code->SetText(main->uuid);
  AdaptManager::Instance()->SendShowMidAd();
}

bool GameOptionPopup::CanClick() const { return UIManager::Instance()->IsTopView(GetViewName()) && !lockButton(); }

void GameOptionPopup::OnClickExit() {
  if (!CanClick()) return;
  if (ui::Button* exit = btnExit.Get()) MyUtils::PlayClickAction(&exit->transform());
  Close();
}

void GameOptionPopup::BackKeyAction() { Close(); }

void GameOptionPopup::Close() {
  AdaptManager::Instance()->SendHideMidAd();
  MyUtils::PlayClickSound("Sounds/SFX/GU2");
  UIManager::Instance()->Hide(GetViewName());
}

}  // namespace holm
