#pragma once
// The four-position gear lever ("btnGear"): the knob follows a finger and snaps to the nearest of
// D, N, R, P when let go; the keys 1-4 and a gamepad's shoulder buttons shift it too. It also shows
// the parking hint, a hand pushing the knob toward P.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "game/data/MetaInfo.h"
#include "game/world/RunControl.h"

namespace holm {

class GearButton : public RunControl,
                   public ui::IPointerDownHandler,
                   public ui::IDragHandler,
                   public ui::IPointerUpHandler {
 public:
  static constexpr int kPositionCount = 4;
  static constexpr int kParkPosition = 3;
  // The knob's local x on the lever.
  static constexpr float kKnobX = 29;
  static constexpr const char* kShiftSound = "Sounds/SFX/GS4";
  static constexpr float kHandTravel = -50;
  static constexpr float kHandStrokeSeconds = 0.5f;

  static void Describe(ComponentTypeBuilder<GearButton>& t);

  int GetCursor() const { return _cursorIndex; }
  void SetCursor(int cursorIndex) override;
  void SetPointer(bool isOn) override;
  // A canvas point; picks the position nearest to the knob's height.
  void MoveObject(const Vec3& position, bool pointerUp);
  // The lever moved to a position as a finger or a key moves it: with its sound and the HUD redrawn.
  void ShiftTo(int cursorIndex);

  void ReleasePointer() override { _isClick = false; }
  int GetState() const override { return _cursorIndex; }

  void OnPointerDown(ui::PointerEventData& eventData) override;
  void OnDrag(ui::PointerEventData& eventData) override;
  void OnPointerUp(ui::PointerEventData& eventData) override;
  void Start() override;
  void Update() override;

  Handle<GameObject> _objCursor;
  // The lit letters, D N R P.
  std::vector<Handle<GameObject>> _imgGear;
  Handle<GameObject> pnlPointer;
  Handle<ui::Image> imgHand;
  int _cursorIndex = MetaInfo::startGear;
  bool _isClick = false;
  // The knob's local height at each position, D lowest.
  std::array<float, kPositionCount> _listGear{-96, -32, 32, 96};

 private:
  Vec3 TouchPoint(const ui::PointerEventData& eventData) const;
  int PositionAt(float height) const;
  void PlaceKnob(float height);
  void LightLetter();
  // Keys and the gamepad: the position they choose this frame, if any.
  std::optional<int> DesktopShift() const;
  void StartHand();
  void StopHand();

  TweenHandle _handMove;
  // A shift keyed in while the game is frozen, made when it resumes.
  std::optional<int> _frozenShift;
};

}  // namespace holm
