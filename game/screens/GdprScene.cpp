/*
 * Asks for consent as a scene of its own and moves the first run on once that is settled. Start
 * wires the buttons and decides whether a country check must be waited for; if so, Update polls
 * GdprManager's flags through FollowCheck each frame. The scene is left through FirstRunRoute,
 * after agreement or when the check finds no need to ask, or by quitting.
 */
#include "game/screens/GdprScene.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/screens/FirstRunRoute.h"
#include "game/services/GdprManager.h"
#include "game/shell/AppQuit.h"
#include "game/shell/MyUtils.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"
#include "game/ui/ViewBase.h"

namespace holm {

void GdprScene::Start() {
  UIManager::Instance()->Cleanse();
  Transform& root = transform();
  btnAgree = ViewBase::FindChildComponent<ui::Button>(&root, "imgPopup/btnAgree");
  btnDisagree = ViewBase::FindChildComponent<ui::Button>(&root, "imgPopup/btnDisagree");
  btnDetails = ViewBase::FindChildComponent<ui::Button>(&root, "imgPopup/btnDetails");
  _loadingPanel = ViewBase::FindChildObject(&root, "LoadingPanel");
  _loadingIndicator = ViewBase::FindChildObject(&root, "LoadingPanel/imgIndicator");
  BindClick(btnAgree.Get(), *this, &GdprScene::OnClickAgree);
  BindClick(btnDisagree.Get(), *this, &GdprScene::OnClickDisagree);
  BindClick(btnDetails.Get(), *this, &GdprScene::OnClickDetails);
  const GdprManager* gdpr = GdprManager::Instance();
  // Both flags are needed: without a running check there is nothing to wait for, and the choice
  // shows at once.
  _waitingForCheck = gdpr->isNoCountryCode && gdpr->isGdprIpChecking;
  if (GameObject* panel = _loadingPanel.Get()) panel->SetActive(_waitingForCheck);
}

void GdprScene::Update() {
  if (_waitingForCheck) FollowCheck();
  // Checked outside the wait, so the back key quits even while the loading panel is up.
  if (Input::BackKey()) AppQuit::Quit();
}

// Turning is scaled by frame time, so speed does not depend on frame rate: at -180 degrees per
// second, a frame of 1/60 s turns it -3 degrees and a full turn takes two seconds.
void GdprScene::FollowCheck() {
  const GdprManager* gdpr = GdprManager::Instance();
  if (gdpr->isGdprIpChecking) {
    if (GameObject* indicator = _loadingIndicator.Get())
      indicator->transform().Rotate(Vec3(0, 0, kIndicatorDegreesPerSecond * Time::deltaTime()));
    return;
  }
  // Cleared before either outcome, so Update does not come back here and GoOn is not called again
  // by the next frame.
  _waitingForCheck = false;
  if (gdpr->isGdprPopOn) {
    if (GameObject* panel = _loadingPanel.Get()) panel->SetActive(false);
    return;
  }
  // The server found no need to ask: on without storing an answer.
  FirstRunRoute::GoOn(FirstRunStep::Consent);
}

void GdprScene::OnClickAgree() {
  if (ui::Button* agree = btnAgree.Get()) MyUtils::PlayClickAction(&agree->transform());
  MyUtils::PlayClickSound("Sounds/SFX/GU1");
  // The answer is stored before the route moves on from the consent step.
  GdprManager::Instance()->setAgree();
  FirstRunRoute::GoOn(FirstRunStep::Consent);
}

void GdprScene::OnClickDisagree() {
  MyUtils::PlayClickSound("Sounds/SFX/GU2");
  AppQuit::Quit();
}

void GdprScene::OnClickDetails() {
  if (ui::Button* details = btnDetails.Get()) MyUtils::PlayClickAction(&details->transform());
  MyUtils::PlayClickSound("Sounds/SFX/GU1");
  GdprManager::Instance()->goDetailView();
}

}  // namespace holm
