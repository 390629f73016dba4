#pragma once
// The HUD widgets of the run's view, found by name under it; a widget the view's template lacks
// stays empty and is skipped by every redraw.
#include <array>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace holm {

struct GameViewWidgets {
  void Bind(Transform& view);

  Handle<GameObject> btnCameraCon;
  Handle<GameObject> imgFront, objFrontGuage1, objFrontGuage2;
  Handle<GameObject> pnlUi, pnlBtns;
  Handle<ui::Button> btnPause, btnItem, btnCamera, btnEngine;
  Handle<ui::Text> lblItem;
  Handle<GameObject> pnlItemTimer;
  Handle<GameObject> pnlParkingInfo;
  Handle<ui::CanvasGroup> parkingInfoGroup;
  std::array<Handle<GameObject>, 4> pnlInfo;
  Handle<GameObject> btnBreakAccel, imgBreak, imgAccel, btnGear, btnHand;
  // The lever's letter of D, which the tutorial points beside.
  Handle<GameObject> imgGearD;
  Handle<GameObject> imgTimerBg, imgParkingMode, imgSpeedBg, imgSpeedUnit;
  Handle<ui::Text> lblTimer, lblSpeed;
  Handle<ui::Image> imgNotice;
  Handle<ui::Slider> sldTimeGuage;
  std::array<Handle<GameObject>, 3> imgStarBg, imgStar;
  Handle<GameObject> pnlTutorial, imgTutoPointer;
  Handle<ui::Text> lblTutorial;
  // The labels of the stage's mission panel, chosen once its mission kind is known.
  Handle<ui::Text> lblDistance, lblMission;
};

// Shows or hides an object that may be missing.
void SetShown(const Handle<GameObject>& object, bool shown);
template <typename T>
void SetShown(const Handle<T>& component, bool shown) {
  if (T* c = component.Get()) c->gameObject().SetActive(shown);
}

}  // namespace holm
