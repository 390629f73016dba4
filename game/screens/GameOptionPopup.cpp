/*
 * Fills and runs the options menu. Initialize binds the controls, opens the menu, shows the
 * switches and then draws texts and buttons through Refresh. Most buttons hand a request to
 * AdaptManager, while consent and language open another popup. The language popup gets a callback
 * that runs Refresh again, so the menu under it shows the new language.
 */
#include "game/screens/GameOptionPopup.h"

#include "engine/platform/Screen.h"
#include "game/data/TextManager.h"
#include "game/progress/MainManager.h"
#include "game/screens/LanguagePopup.h"
#include "game/screens/LocalizedLabel.h"
#include "game/services/AdaptManager.h"
#include "game/services/GdprManager.h"
#include "game/shell/MyUtils.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {

// An empty handle is skipped here and in SetLabel, so a control absent from the layout does not
// stop the rest of Refresh.
void SetShown(const Handle<ui::Button>& button, bool shown) {
  if (ui::Button* target = button.Get()) target->gameObject().SetActive(shown);
}

void SetLabel(const Handle<ui::Text>& label, const std::string& text) {
  if (ui::Text* target = label.Get()) target->SetText(text);
}

}  // namespace

void GameOptionPopup::SetChild() {
  Transform& root = transform();
  lblVersion = FindChildComponent<ui::Text>(&root, "imgPopup/lblVersion");
  lblSoundLic = FindChildComponent<ui::Text>(&root, "imgPopup/lblSoundLic");
  lblReward = FindChildComponent<ui::Text>(&root, "imgPopup/btnReward/lblReward");
  lblLanguage = FindChildComponent<ui::Text>(&root, "imgPopup/btnLanguage/lblLanguage");
  btnFullScreen = FindChildComponent<ui::Toggle>(&root, "imgPopup/btnFullScreen");
  BindButtons(root);
  Handle<GameOptionPopup> self(this);
  // The switches get this test to ask before they act. It gives false when the popup is gone, when
  // another view is on top or while clicks are locked, as far as CanClick reports it.
  BindSwitches(root, [self] {
    const GameOptionPopup* popup = self.Get();
    return popup && popup->CanClick();
  });
  if (ui::Toggle* full = btnFullScreen.Get()) {
    // Cleared first, so running SetChild again does not make one change play the sound and set the
    // screen mode twice.
    full->onValueChanged.RemoveAllListeners();
    full->onValueChanged.AddListener([self](bool on) {
      const GameOptionPopup* popup = self.Get();
      if (!popup || !popup->CanClick()) return;
      MyUtils::PlayClickSound("Sounds/SFX/GU1");
      Screen::SetFullScreen(on);
    });
  }
}

void GameOptionPopup::BindButtons(Transform& root) {
  struct Binding {
    // A reference to the member handle, so storing the found button through the table fills the
    // popup's own field. The table lives only for this call.
    Handle<ui::Button>& button;
    const char* path;
    void (GameOptionPopup::*handler)();
  };
  const Binding bindings[] = {
      {btnBg, "btnBg", &GameOptionPopup::OnClickExit},
      {btnExit, "imgPopup/btnExit", &GameOptionPopup::OnClickExit},
      {btnFacebook, "imgPopup/btnFacebook", &GameOptionPopup::OnClickFacebook},
      {btnYoutube, "imgPopup/btnYoutube", &GameOptionPopup::OnClickYoutube},
      {btnReward, "imgPopup/btnReward", &GameOptionPopup::OnClickReward},
      {btnReview, "imgPopup/btnReview", &GameOptionPopup::OnClickReview},
      {btnHelp, "imgPopup/btnHelp", &GameOptionPopup::OnClickHelp},
      {btnShare, "imgPopup/btnShare", &GameOptionPopup::OnClickShare},
      {btnGdpr, "imgPopup/btnGdpr", &GameOptionPopup::OnClickGdpr},
      {btnLanguage, "imgPopup/btnLanguage", &GameOptionPopup::OnClickLanguage},
  };
  for (const Binding& binding : bindings) {
    binding.button = FindChildComponent<ui::Button>(&root, binding.path);
    // Binding follows the lookup in the same pass, as it needs the button just found. A new button
    // takes one more row in the table.
    BindClick(binding.button.Get(), *this, binding.handler);
  }
}

void GameOptionPopup::Initialize(const Options&) {
  SetChild();
  OpenMenu();
  ShowSwitches();
  // Comes before Refresh, which reads the social media choice to decide which of the two link
  // buttons is shown.
  MainManager::Instance()->ChangeSocialMedia();
  Refresh();
}

// Reads its values afresh and keeps no copy, so it can run at any time after SetChild. Initialize
// calls it once and the language popup's callback calls it again.
void GameOptionPopup::Refresh() {
  const MainManager* main = MainManager::Instance();
  SetShown(btnGdpr, GdprManager::Instance()->isGDPROptionBtnOn);
  // The choice is a number: 0 shows YouTube, 1 shows Facebook, and another value hides both.
  SetShown(btnYoutube, main->GetSocialMedia() == 0);
  SetShown(btnFacebook, main->GetSocialMedia() == 1);
  SetShown(btnShare, true);
  SetLabel(lblReward, main->uuid);
  SetLabel(lblVersion, main->appVersion);
  SetLabel(lblSoundLic, TextManager::Text(TextList::SOUND_LIC));
  SetLabel(lblLanguage, LanguagePopup::NameOf(main->GetChosenLanguage()));
  // Set without notice, because the normal way would run the listener from SetChild, with its
  // click sound and a call to change the screen mode.
  if (ui::Toggle* full = btnFullScreen.Get()) full->SetIsOnWithoutNotify(Screen::fullScreen());
  LocalizedLabel::RefreshAll(transform());
}

void GameOptionPopup::OnClickExit() {
  if (CanClick()) Close(btnExit);
}

void GameOptionPopup::OnClickFacebook() {
  if (Press(btnFacebook)) AdaptManager::Instance()->SendFacebook();
}

void GameOptionPopup::OnClickYoutube() {
  if (Press(btnYoutube)) AdaptManager::Instance()->SendYoutube();
}

void GameOptionPopup::OnClickReward() {
  if (Press(btnReward)) AdaptManager::Instance()->SendReward();
}

void GameOptionPopup::OnClickReview() {
  if (Press(btnReview)) AdaptManager::Instance()->SendReview(MainManager::Instance()->packageName);
}

void GameOptionPopup::OnClickHelp() {
  if (Press(btnHelp)) AdaptManager::Instance()->SendHelp();
}

void GameOptionPopup::OnClickShare() {
  if (Press(btnShare)) AdaptManager::Instance()->SendShare();
}

void GameOptionPopup::OnClickGdpr() {
  if (Press(btnGdpr)) UIManager::Instance()->Show("GdprPopup");
}

void GameOptionPopup::OnClickLanguage() {
  if (!Press(btnLanguage)) return;
  Handle<GameOptionPopup> self(this);
  Options options;
  // The callback holds a handle, so a choice made after this popup is gone changes nothing here.
  options.Set<LambdaFunc>("chosen", [self] {
    if (GameOptionPopup* popup = self.Get()) popup->Refresh();
  });
  UIManager::Instance()->Show(LanguagePopup::GetViewName(), options);
}

}  // namespace holm
