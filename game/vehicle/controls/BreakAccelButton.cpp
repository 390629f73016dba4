/*
 * Turns a finger, the pedal keys or a gamepad's triggers into one pedal state, read through
 * GetState. Pointer events go through Evaluate, which looks up the pedal under the finger; Update
 * reads the keys while no finger holds the block. Both paths meet in Apply, which stores the
 * state, refreshes the HUD on a change and redraws the pictures. At time scale 0 presses and drags
 * are ignored, but lifting the finger still releases the pedal.
 */
#include "game/vehicle/controls/BreakAccelButton.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/vehicle/controls/DriveInput.h"
#include "game/world/RunReports.h"

namespace holm {
namespace {

// The raycast may hit a child of the picture, so children count as well; a null object or an unset
// picture gives false.
bool IsOrUnder(const GameObject* object, const Handle<ui::Image>& picture) {
  const ui::Image* image = picture.Get();
  return object && image && (object == &image->gameObject() || object->transform().IsChildOf(image->transform()));
}

void SetAlpha(const Handle<ui::Image>& picture, float alpha) {
  if (ui::Image* image = picture.Get()) image->SetColor(Vec4(1, 1, 1, alpha));
}

}  // namespace

void BreakAccelButton::Describe(ComponentTypeBuilder<BreakAccelButton>& t) {
  t.Field("_imgBreak", &BreakAccelButton::_imgBreak).Field("_imgAccel", &BreakAccelButton::_imgAccel);
  t.Field("_imgBreaking", &BreakAccelButton::_imgBreaking).Field("_imgAcceling", &BreakAccelButton::_imgAcceling);
}

void BreakAccelButton::Start() {
  SetAlpha(_imgBreaking, kHiddenAlpha);
  SetAlpha(_imgAcceling, kHiddenAlpha);
}

void BreakAccelButton::OnPointerDown(ui::PointerEventData& eventData) {
  if (Time::timeScale() == 0) return;
  _isClick = true;
  Evaluate(&eventData, false);
}

// Sliding off both pedals gives kNone but keeps _isClick, so sliding back presses again without a
// new touch.
void BreakAccelButton::OnDrag(ui::PointerEventData& eventData) {
  if (Time::timeScale() == 0 || !_isClick) return;
  Evaluate(&eventData, false);
}

void BreakAccelButton::OnPointerUp(ui::PointerEventData& eventData) {
  if (Time::timeScale() == 0) {
    Release();
  } else if (_isClick) {
    _isClick = false;
    Evaluate(&eventData, true);
  }
}

void BreakAccelButton::Release() {
  Evaluate(nullptr, true);
  _isClick = false;
}

void BreakAccelButton::Evaluate(const ui::PointerEventData* eventData, bool pointerUp) {
  Apply(pointerUp || !eventData ? kNone : PedalOf(eventData->pointerCurrentRaycast.object()));
}

int BreakAccelButton::PedalOf(const GameObject* under) const {
  if (IsOrUnder(under, _imgAccel) || IsOrUnder(under, _imgAcceling)) return kAccel;
  if (IsOrUnder(under, _imgBreak) || IsOrUnder(under, _imgBreaking)) return kBreak;
  return kNone;
}

void BreakAccelButton::Apply(int state) {
  if (state != _cursorIndex) {
    _cursorIndex = state;
    if (RunReports* reports = RunReports::Find()) reports->Refresh();
  }
  // Outside the check above because SetCursor can change the state and leave the pictures behind.
  ShowPictures(state);
}

void BreakAccelButton::ShowPictures(int state) {
  SetAlpha(_imgAccel, state == kAccel ? kHiddenAlpha : 1);
  SetAlpha(_imgBreak, state == kBreak ? kHiddenAlpha : 1);
  SetAlpha(_imgAcceling, state == kAccel ? 1 : kHiddenAlpha);
  SetAlpha(_imgBreaking, state == kBreak ? 1 : kHiddenAlpha);
}

void BreakAccelButton::Update() {
  if (_isClick) return;
  if (Time::timeScale() == 0)
    ShowFrozenKeys();
  else
    PressFromDesktop();
}

void BreakAccelButton::ShowFrozenKeys() {
  const int pedal = DriveInput::Pedal();
  // _desktopHeld stays as it was, so a key let go during the freeze still releases its pedal once
  // time runs again.
  if (pedal != kNone || _desktopHeld) ShowPictures(pedal);
}

void BreakAccelButton::PressFromDesktop() {
  const int pedal = DriveInput::Pedal();
  // Idle keys stop here; passing kNone on every frame would wipe a state set through SetCursor.
  if (pedal == kNone && !_desktopHeld) return;
  _desktopHeld = pedal != kNone;
  Apply(pedal);
}

}  // namespace holm
