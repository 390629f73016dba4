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
  btnBgm = FindChildComponent<ui::Toggle>(&root, "imgPopup/btnBgm");
  btnEff = FindChildComponent<ui::Toggle>(&root, "imgPopup/btnEff");
  toggle1 = FindChildComponent<ui::Toggle>(&root, "imgPopup/TogglePanel/Toggle1");
  toggle2 = FindChildComponent<ui::Toggle>(&root, "imgPopup/TogglePanel/Toggle2");
  lblVersion = FindChildComponent<ui::Text>(&root, "imgPopup/lblVersion");
  lblReward = FindChildComponent<ui::Text>(&root, "imgPopup/lblReward");
  BindButton(btnBg);
  BindButton(btnExit);
  BindToggle(btnBgm, &GameOptionPopup::OnBgmChanged);
  BindToggle(btnEff, &GameOptionPopup::OnEffChanged);
  BindToggle(toggle1, &GameOptionPopup::OnToggle1Changed);
  BindToggle(toggle2, &GameOptionPopup::OnToggle2Changed);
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

void GameOptionPopup::BindToggle(const Handle<ui::Toggle>& toggle, void (GameOptionPopup::*handler)(bool)) {
  ui::Toggle* target = toggle.Get();
  if (!target) return;
  Handle<GameOptionPopup> self(this);
  target->onValueChanged.RemoveAllListeners();
  target->onValueChanged.AddListener([self, handler](bool isOn) {
    if (GameOptionPopup* popup = self.Get()) (popup->*handler)(isOn);
  });
}

void GameOptionPopup::Initialize(const Options& options) {
  SetChild();
  const MainManager* main = MainManager::Instance();
  if (ui::Toggle* bgm = btnBgm.Get()) bgm->SetIsOnWithoutNotify(main->GetAudioBgm());
  if (ui::Toggle* eff = btnEff.Get()) eff->SetIsOnWithoutNotify(main->GetAudioEff());
  const int control = main->GetControlType();
  if (ui::Toggle* first = toggle1.Get()) first->SetIsOnWithoutNotify(control == 0);
  if (ui::Toggle* second = toggle2.Get()) second->SetIsOnWithoutNotify(control == 1);
  if (ui::Text* version = lblVersion.Get()) version->SetText(main->appVersion);
  if (ui::Text* code = lblReward.Get()) code->SetText(main->uuid);
  AdaptManager::Instance()->SendShowMidAd();
}

bool GameOptionPopup::CanClick() const { return UIManager::Instance()->IsTopView(GetViewName()) && !lockButton(); }

void GameOptionPopup::OnBgmChanged(bool isOn) {
  if (!CanClick()) return;
  MainManager::Instance()->SetAudioBgm(isOn);
  MyUtils::PlayClickSound("Sounds/SFX/GU1");
}

void GameOptionPopup::OnEffChanged(bool isOn) {
  if (!CanClick()) return;
  MainManager::Instance()->SetAudioEff(isOn);
  MyUtils::PlayClickSound("Sounds/SFX/GU1");
}

void GameOptionPopup::OnToggle1Changed(bool isOn) {
  if (!isOn || !CanClick()) return;
  MainManager::Instance()->SetControlType(0);
  MyUtils::PlayClickSound("Sounds/SFX/GU1");
}

void GameOptionPopup::OnToggle2Changed(bool isOn) {
  if (!isOn || !CanClick()) return;
  MainManager::Instance()->SetControlType(1);
  MyUtils::PlayClickSound("Sounds/SFX/GU1");
}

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
