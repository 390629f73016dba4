/*
 * Keeps the gear lever's position, an index from 0 to 3 into _listGear, and makes the knob and the
 * lit letter follow it. A finger drives it through MoveObject, which changes position as the knob
 * crosses a midpoint and refreshes the HUD only on release. Keys and the gamepad go through
 * DesktopShift and ShiftTo, and wait while a finger holds the lever. A shift keyed in at time
 * scale 0 is kept in _frozenShift and made on resuming. SetPointer separately runs the animated
 * parking hint.
 */
#include "game/vehicle/controls/GearButton.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/shell/AudioManager.h"
#include "game/vehicle/controls/CanvasTouch.h"
#include "game/vehicle/controls/DriveInput.h"
#include "game/world/RunProgress.h"
#include "game/world/RunReports.h"

namespace holm {
namespace {

void RedrawHud() {
  if (RunReports* reports = RunReports::Find()) reports->Refresh();
}

}  // namespace

void GearButton::Describe(ComponentTypeBuilder<GearButton>& t) {
  t.Field("_objCursor", &GearButton::_objCursor).Field("_imgGear", &GearButton::_imgGear);
  t.Field("pnlPointer", &GearButton::pnlPointer).Field("imgHand", &GearButton::imgHand);
}

// Brings the knob and the letters in line with the starting position, whatever the scene shows.
void GearButton::Start() { SetCursor(_cursorIndex); }

void GearButton::SetCursor(int cursorIndex) {
  if (cursorIndex < 0 || cursorIndex >= kPositionCount) {
    Log::Warn("GearButton SetCursor() : no gear position {}", cursorIndex);
    return;
  }
  _cursorIndex = cursorIndex;
  LightLetter();
  PlaceKnob(_listGear[_cursorIndex]);
}

// The knob stays at the finger's height, held between -96 and 96, and snaps to its position only
// on release. The shift sound plays whenever the position changes, so one long drag can play it
// several times.
void GearButton::MoveObject(const Vec3& position, bool pointerUp) {
  const float height = std::clamp(transform().InverseTransformPoint(position).y, _listGear.front(), _listGear.back());
  PlaceKnob(height);
  const int chosen = PositionAt(height);
  if (chosen != _cursorIndex) AudioManager::Instance()->PlaySFX(kShiftSound);
  _cursorIndex = chosen;
  LightLetter();
  if (pointerUp) PlaceKnob(_listGear[_cursorIndex]);
}

// The borders are the midpoints -64, 0 and 64, and a height exactly on one belongs to the position
// above. A height of 20 is not below -64 or 0 but is below 64, so it gives 2. This needs _listGear
// in ascending order.
int GearButton::PositionAt(float height) const {
  for (int i = 0; i + 1 < kPositionCount; ++i)
    if (height < (_listGear[i] + _listGear[i + 1]) / 2) return i;
  return kPositionCount - 1;
}

void GearButton::PlaceKnob(float height) {
  GameObject* knob = _objCursor.Get();
  if (!knob) return;
  knob->transform().SetLocalPosition(Vec3(kKnobX, height, knob->transform().localPosition().z));
}

void GearButton::LightLetter() {
  // _imgGear must be in the same order as _listGear, since the index alone decides which letter is
  // lit.
  for (size_t i = 0; i < _imgGear.size(); ++i)
    if (GameObject* letter = _imgGear[i].Get()) letter->SetActive(static_cast<int>(i) == _cursorIndex);
}

void GearButton::OnPointerDown(ui::PointerEventData& eventData) {
  if (Time::timeScale() == 0) return;
  _isClick = true;
  MoveObject(TouchPoint(eventData), false);
}

void GearButton::OnDrag(ui::PointerEventData& eventData) {
  if (Time::timeScale() == 0 || !_isClick) return;
  MoveObject(TouchPoint(eventData), false);
}

void GearButton::OnPointerUp(ui::PointerEventData& eventData) {
  if (Time::timeScale() == 0 || !_isClick) {
    ReleasePointer();
    return;
  }
  _isClick = false;
  MoveObject(TouchPoint(eventData), true);
  RedrawHud();
}

Vec3 GearButton::TouchPoint(const ui::PointerEventData& eventData) const {
  return Vec3(CanvasTouch::ToCanvas(eventData.position, transform()), transform().position().z);
}

void GearButton::Update() {
  if (_isClick) return;
  const std::optional<int> shift = DesktopShift();
  if (Time::timeScale() == 0) {
    if (shift) _frozenShift = shift;
    return;
  }
  // A shift made in this frame wins over the stored one; a step has already been counted from the
  // stored one in DesktopShift. The reset below keeps the stored shift from being made again in
  // later frames.
  if (const std::optional<int> target = shift ? shift : _frozenShift) ShiftTo(*target);
  _frozenShift.reset();
}

std::optional<int> GearButton::DesktopShift() const {
  if (const std::optional<int> chosen = DriveInput::GearChosen()) return chosen;
  // Steps count from a shift already keyed in during a freeze.
  const int from = _frozenShift.value_or(_cursorIndex);
  // Two steps up from 0 during a freeze store 1 and then 2, so resuming makes a single shift to 2.
  // At either end the clamp returns the current position, which ShiftTo ignores without a sound.
  if (const int step = DriveInput::GearStep()) return std::clamp(from + step, 0, kPositionCount - 1);
  return std::nullopt;
}

void GearButton::ShiftTo(int cursorIndex) {
  if (cursorIndex == _cursorIndex) return;
  AudioManager::Instance()->PlaySFX(kShiftSound);
  SetCursor(cursorIndex);
  RedrawHud();
}

void GearButton::SetPointer(bool isOn) {
  GameObject* panel = pnlPointer.Get();
  // In park there is nothing left to hint at, so a request to show the hint hides it instead.
  if (isOn && _cursorIndex != kParkPosition) {
    if (panel) panel->SetActive(true);
    StartHand();
  } else {
    if (panel) panel->SetActive(false);
    StopHand();
  }
}

void GearButton::StartHand() {
  ui::Image* hand = imgHand.Get();
  if (!hand) return;
  Transform& handTransform = hand->transform();
  const float turn = RunProgress::Installed()->GetControlType() == 0 ? 225.f : 45.f;
  handTransform.SetLocalEulerAngles(Vec3(0, 0, turn));
  // A repeated call may still change the hand's turn above, but must not restart a stroke under
  // way. The loop has no end of its own and runs until StopHand.
  if (_handMove.IsActive()) return;
  handTransform.SetLocalPosition(Vec3(0));
  // Pushes on during pauses too, so the hint keeps moving under a paused run.
  _handMove = Tween::LocalMove(handTransform, Vec3(kHandTravel, 0, 0), kHandStrokeSeconds)
                  .SetEase(Ease::OutQuad)
                  .SetLoops(-1, LoopType::Yoyo)
                  .SetUpdate(true);
}

void GearButton::StopHand() { _handMove.Kill(); }

}  // namespace holm
