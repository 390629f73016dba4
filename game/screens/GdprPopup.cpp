/*
 * Runs a two-page popup whose buttons pass their answers to GdprManager. Initialize looks up and
 * wires the children, then opens on the first page. Each button handler asks CanClick first, gives
 * its feedback through Press and only then acts. Which page is showing is kept nowhere but in the
 * active state of the page objects.
 */
#include "game/screens/GdprPopup.h"

#include "game/services/GdprManager.h"
#include "game/shell/AppQuit.h"
#include "game/shell/MyUtils.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"

namespace holm {

void GdprPopup::SetChild() {
  Transform& root = transform();
  _firstPage = FindChildObject(&root, "imgPopup/FirstPage");
  _secondPage = FindChildObject(&root, "imgPopup/SecondPage");
  btnNext = FindChildComponent<ui::Button>(&root, "imgPopup/FirstPage/btnNext");
  btnDetails = FindChildComponent<ui::Button>(&root, "imgPopup/FirstPage/btnDetails");
  btnAgree = FindChildComponent<ui::Button>(&root, "imgPopup/SecondPage/btnAgree");
  btnDisagree = FindChildComponent<ui::Button>(&root, "imgPopup/SecondPage/btnDisagree");
  BindClick(btnNext.Get(), *this, &GdprPopup::OnClickNext);
  BindClick(btnDetails.Get(), *this, &GdprPopup::OnClickDetails);
  BindClick(btnAgree.Get(), *this, &GdprPopup::OnClickAgree);
  BindClick(btnDisagree.Get(), *this, &GdprPopup::OnClickDisagree);
}

void GdprPopup::Initialize(const Options&) {
  SetChild();
  ShowPage(false);
}

// Switches both pages together from one flag, so with both present exactly one is active.
void GdprPopup::ShowPage(bool second) {
  if (GameObject* first = _firstPage.Get()) first->SetActive(!second);
  if (GameObject* page = _secondPage.Get()) page->SetActive(second);
}

bool GdprPopup::CanClick() const { return UIManager::Instance()->IsTopView(GetViewName()) && !lockButton(); }

// Does not check whether a press is allowed, so handlers call CanClick before it. Without a button
// the animation is skipped but the sound still plays.
void GdprPopup::Press(const Handle<ui::Button>& button, const char* sound) {
  if (ui::Button* pressed = button.Get()) MyUtils::PlayClickAction(&pressed->transform());
  MyUtils::PlayClickSound(sound);
}

// Works as a toggle: with the second page inactive it goes there, with it active it returns to the
// first.
void GdprPopup::OnClickNext() {
  if (!CanClick()) return;
  Press(btnNext, "Sounds/SFX/GU1");
  const GameObject* second = _secondPage.Get();
  ShowPage(!(second && second->activeSelf()));
}

void GdprPopup::OnClickAgree() {
  if (!CanClick()) return;
  Press(btnAgree, "Sounds/SFX/GU1");
  GdprManager::Instance()->setAgree();
  UIManager::Instance()->Hide(GetViewName());
}

void GdprPopup::OnClickDisagree() {
  if (!CanClick()) return;
  Press(btnDisagree, "Sounds/SFX/GU2");
  // The refusal has to reach GdprManager before the app is told to quit.
  GdprManager::Instance()->setDisAgree();
  AppQuit::Quit();
}

void GdprPopup::OnClickDetails() {
  if (!CanClick()) return;
  Press(btnDetails, "Sounds/SFX/GU1");
  GdprManager::Instance()->goDetailView();
}

// Leaves without giving GdprManager an answer, and does not go through CanClick.
void GdprPopup::BackKeyAction() {
  MyUtils::PlayClickSound("Sounds/SFX/GU2");
  UIManager::Instance()->Hide(GetViewName());
}

}  // namespace holm
