#pragma once
// The two-pedal block ("btnBreakAccel"): reacts to whichever pedal is under the finger, and to the
// pedal keys (X/W/Up accelerate, Z/S/Down brake) and a gamepad's triggers.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "game/world/PedalState.h"
#include "game/world/RunControl.h"

namespace holm {

class BreakAccelButton : public RunControl,
                         public ui::IPointerDownHandler,
                         public ui::IDragHandler,
                         public ui::IPointerUpHandler {
 public:
  static constexpr int kNone = static_cast<int>(PedalState::None);
  static constexpr int kAccel = static_cast<int>(PedalState::Accelerator);
  static constexpr int kBreak = static_cast<int>(PedalState::Brake);
  // A picture out of use stays faintly drawn.
  static constexpr float kHiddenAlpha = 0.01f;

  static void Describe(ComponentTypeBuilder<BreakAccelButton>& t);

  int GetCursor() const { return _cursorIndex; }
  // Without redrawing the HUD or the pictures.
  void SetCursor(int cursorIndex) override { _cursorIndex = cursorIndex; }
  // A pedal pressed (or none) as a finger presses it: pictures and HUD follow.
  void Apply(int state);

  void ReleasePointer() override { Release(); }
  int GetState() const override { return _cursorIndex; }

  void OnPointerDown(ui::PointerEventData& eventData) override;
  void OnDrag(ui::PointerEventData& eventData) override;
  void OnPointerUp(ui::PointerEventData& eventData) override;
  void Start() override;
  void Update() override;

  Handle<ui::Image> _imgBreak;
  Handle<ui::Image> _imgAccel;
  Handle<ui::Image> _imgBreaking;
  Handle<ui::Image> _imgAcceling;
  int _cursorIndex = kNone;
  bool _isClick = false;

 private:
  void Evaluate(const ui::PointerEventData* eventData, bool pointerUp);
  // The pedal a picture belongs to, at rest or pressed.
  int PedalOf(const GameObject* under) const;
  void ShowPictures(int state);
  void Release();
  // Keys and triggers; they let go of the pedals once when the last is released.
  void PressFromDesktop();
  // While frozen the pedals do not change, but their pictures show the keys really held.
  void ShowFrozenKeys();

  bool _desktopHeld = false;
};

}  // namespace holm
