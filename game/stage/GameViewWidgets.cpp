/*
 * Resolves the HUD widgets by child path and keeps a handle to each. Bind works from the view
 * downwards, and a panel it has found becomes the parent for the lookups below it. A missing panel
 * therefore leaves its whole branch empty instead of failing. SetShown accepts those empty handles
 * and does nothing with them.
 */
#include "game/stage/GameViewWidgets.h"

#include <string>

namespace holm {

namespace {

// A null parent gives an empty handle, which lets lookups be chained without a check at each
// level.
Handle<GameObject> ChildObject(Transform* parent, const std::string& path) {
  Transform* found = parent ? parent->Find(path) : nullptr;
  return found ? Handle<GameObject>(&found->gameObject()) : Handle<GameObject>();
}

// Empty both when the path is not found and when the object there has no T component.
template <typename T>
Handle<T> Part(Transform* parent, const std::string& path) {
  Transform* found = parent ? parent->Find(path) : nullptr;
  T* component = found ? found->gameObject().GetComponent<T>() : nullptr;
  return component ? Handle<T>(component) : Handle<T>();
}

Transform* TransformOf(const Handle<GameObject>& object) { return object ? &object->transform() : nullptr; }

}  // namespace

void SetShown(const Handle<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

// Parents must be bound before their children, since each lookup starts from a handle set earlier
// here. The mission labels are not set here.
void GameViewWidgets::Bind(Transform& view) {
  btnCameraCon = ChildObject(&view, "btnCameraControl");
  imgFront = ChildObject(&view, "imgFront");
  objFrontGuage1 = ChildObject(TransformOf(imgFront), "objFrontGuage1");
  objFrontGuage2 = ChildObject(TransformOf(imgFront), "objFrontGuage2");
  pnlUi = ChildObject(&view, "pnlUi");
  Transform* ui = TransformOf(pnlUi);
  pnlBtns = ChildObject(ui, "pnlBtns");
  Transform* btns = TransformOf(pnlBtns);
  btnPause = Part<ui::Button>(btns, "btnPause");
  btnItem = Part<ui::Button>(btns, "btnItem");
  lblItem = Part<ui::Text>(btns, "btnItem/lblItem");
  btnCamera = Part<ui::Button>(btns, "btnCamera");
  pnlItemTimer = ChildObject(btns, "pnlItemTimer");
  pnlParkingInfo = ChildObject(ui, "pnlParkingInfo");
  // Second handle to the object of pnlParkingInfo, this time to its CanvasGroup.
  parkingInfoGroup = Part<ui::CanvasGroup>(ui, "pnlParkingInfo");
  // Object names count from 1, so pnlInfo[0] is "pnlInfo1" and pnlInfo[3] is "pnlInfo4".
  for (size_t i = 0; i < pnlInfo.size(); ++i)
    pnlInfo[i] = ChildObject(TransformOf(pnlParkingInfo), "pnlInfo" + std::to_string(i + 1));
  btnBreakAccel = ChildObject(ui, "btnBreakAccel");
  imgBreak = ChildObject(TransformOf(btnBreakAccel), "imgBreak");
  imgAccel = ChildObject(TransformOf(btnBreakAccel), "imgAccel");
  btnGear = ChildObject(ui, "btnGear");
  imgGearD = ChildObject(TransformOf(btnGear), "imgGearD");
  btnHand = ChildObject(ui, "btnHand");
  imgTimerBg = ChildObject(ui, "imgTimerBg");
  lblTimer = Part<ui::Text>(TransformOf(imgTimerBg), "lblTimer");
  imgParkingMode = ChildObject(TransformOf(imgTimerBg), "imgParkingMode");
  imgSpeedBg = ChildObject(ui, "imgSpeedBg");
  lblSpeed = Part<ui::Text>(TransformOf(imgSpeedBg), "lblSpeed");
  imgSpeedUnit = ChildObject(TransformOf(imgSpeedBg), "imgSpeedUnit");
  imgNotice = Part<ui::Image>(ui, "imgNotice");
  sldTimeGuage = Part<ui::Slider>(ui, "sldTimeGuage");
  Transform* gauge = sldTimeGuage ? &sldTimeGuage->transform() : nullptr;
  // The three stars share the name "imgStar", so each is looked up under its own numbered
  // background.
  for (size_t i = 0; i < imgStarBg.size(); ++i) {
    imgStarBg[i] = ChildObject(gauge, "imgStarBg" + std::to_string(i + 1));
    imgStar[i] = ChildObject(TransformOf(imgStarBg[i]), "imgStar");
  }
  pnlTutorial = ChildObject(ui, "pnlTutorial");
  Transform* tutorial = TransformOf(pnlTutorial);
  imgTutoPointer = ChildObject(tutorial, "imgTutoPointer");
  // Found under the tutorial panel, unlike the other buttons, which are under pnlBtns.
  btnEngine = Part<ui::Button>(tutorial, "btnEngine");
  lblTutorial = Part<ui::Text>(tutorial, "lblTutorial");
}

}  // namespace holm
