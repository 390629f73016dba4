/*
 * Waits until both terms are ticked, stores the acceptance and moves the first run on. Start finds
 * the buttons and hides the tick pictures. A click on either term goes through Flip, which changes
 * the flag and its picture and restarts the check routine. That routine looks at both flags after
 * every kCheckInterval and, when both are set, hands over to FirstRunRoute. No check runs before
 * the first such click.
 */
#include "game/screens/AgreeScene.h"

#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Routines.h"
#include "game/progress/MainManager.h"
#include "game/screens/FirstRunRoute.h"
#include "game/services/GdprManager.h"
#include "game/shell/AppQuit.h"
#include "game/shell/MyUtils.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"
#include "game/ui/ViewBase.h"

namespace holm {

namespace {

// Holds a handle and asks it again after each wait, since the scene may be gone by then. With one
// term ticked it keeps looping.
Routine CheckEverySecond(Handle<AgreeScene> scene) {
  while (true) {
    co_await WaitForSeconds(AgreeScene::kCheckInterval);
    AgreeScene* agree = scene.Get();
    if (!agree) co_return;
    if (agree->_agreeUse && agree->_agreeInfo) {
      // Set before the route goes on; NextScene reads this answer after the intro to decide
      // whether the terms are shown.
      MainManager::Instance()->SetAgreeKr(true);
      // The load freezes game time, so this routine never starts a second one.
      FirstRunRoute::GoOn(FirstRunStep::Terms);
      co_return;
    }
  }
}

void OpenLink(const char* settingsKey) {
  GdprManager::Instance()->gdpr_openUrl(Settings::Get().GetString(settingsKey));
}

}  // namespace

void AgreeScene::Start() {
  UIManager::Instance()->Cleanse();
  Transform& root = transform();
  btnAgreeUse = ViewBase::FindChildComponent<ui::Button>(&root, "imgPopup/btnAgreeUse");
  btnAgreeInfo = ViewBase::FindChildComponent<ui::Button>(&root, "imgPopup/btnAgreeInfo");
  btnViewUse = ViewBase::FindChildComponent<ui::Button>(&root, "imgPopup/btnViewUse");
  btnViewInfo = ViewBase::FindChildComponent<ui::Button>(&root, "imgPopup/btnViewInfo");
  _imgAgreeUse = ViewBase::FindChildObject(&root, "imgPopup/btnAgreeUse/imgCheck");
  _imgAgreeInfo = ViewBase::FindChildObject(&root, "imgPopup/btnAgreeInfo/imgCheck");
  // Both flags start false, so the pictures start hidden to match.
  for (const Handle<GameObject>& tick : {_imgAgreeUse, _imgAgreeInfo})
    if (GameObject* image = tick.Get()) image->SetActive(false);
  BindClick(btnAgreeUse.Get(), *this, &AgreeScene::OnClickAgreeUse);
  BindClick(btnAgreeInfo.Get(), *this, &AgreeScene::OnClickAgreeInfo);
  BindClick(btnViewUse.Get(), *this, &AgreeScene::OnClickViewUse);
  BindClick(btnViewInfo.Get(), *this, &AgreeScene::OnClickViewInfo);
}

void AgreeScene::Update() {
  // With both ticked the back key does nothing here, so it cannot quit during the wait before the
  // move.
  if (Input::BackKey() && !BothAgreed()) AppQuit::Quit();
}

void AgreeScene::OnClickAgreeUse() { Flip(_agreeUse, _imgAgreeUse, btnAgreeUse); }

void AgreeScene::OnClickAgreeInfo() { Flip(_agreeInfo, _imgAgreeInfo, btnAgreeInfo); }

void AgreeScene::Flip(bool& flag, const Handle<GameObject>& tick, const Handle<ui::Button>& button) {
  flag = !flag;
  if (GameObject* image = tick.Get()) image->SetActive(flag);
  if (ui::Button* pressed = button.Get()) MyUtils::PlayClickAction(&pressed->transform());
  MyUtils::PlayClickSound("Sounds/SFX/GU1");
  RestartCheck();
}

// Stopping the old routine keeps one check running and counts the wait from the latest click.
// Ticks at 0.0 s and 0.4 s lead to a check at about 1.4 s, which leaves time to untick.
void AgreeScene::RestartCheck() {
  Routines::Stop(_check);
  _check = Routines::Start(*this, CheckEverySecond(Handle<AgreeScene>(this)));
}

void AgreeScene::OnClickViewUse() { OpenLink(kTermsOfUseLink); }

void AgreeScene::OnClickViewInfo() { OpenLink(kPrivacyLink); }

}  // namespace holm
