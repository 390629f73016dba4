#pragma once
// The steering wheel ("btnHand"): turned by a finger circling its centre, by the arrow or A/D keys
// or by a gamepad's left stick; it springs back to 0 when let go. A tap on its centre is the horn.
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/PointerHandlers.h"
#include "game/vehicle/controls/KeySteering.h"
#include "game/world/RunControl.h"

namespace holm {

class HandleButton : public RunControl,
                     public ui::IPointerDownHandler,
                     public ui::IDragHandler,
                     public ui::IPointerUpHandler {
 public:
  static constexpr float kMaxAngle = 540;
  // Touches nearer the centre than this sound the horn.
  static constexpr float kHornRadius = 50;
  // Wheel degrees that count as back at the centre after the keys let go.
  static constexpr float kSettledAngle = 1;
  // At rest keys turn a full lock in 1.2 s; on the move they turn slower and less far (KeySteering).
  static constexpr float kKeyTurnSpeed = KeySteering::kRestRate;
  static constexpr const char* kHornSound = "Sounds/SFX/Sn26";

  static void Describe(ComponentTypeBuilder<HandleButton>& t);

  float GetAxis() const override;
  float GetAngle() const { return _RotZ; }
  bool IsHandling() const { return _isHandling; }
  void SetToZeroVelocity(float velocity) { _toZeroVelocity = velocity; }
  void SetRotateToZero(float angle);
  // A finger holding the wheel at `axis` of full lock (positive turns left) until it lets go.
  void Hold(float axis);

  void ReleasePointer() override { _isHandling = false; }
  int GetState() const override { return 0; }

  void OnPointerDown(ui::PointerEventData& eventData) override;
  void OnDrag(ui::PointerEventData& eventData) override;
  void OnPointerUp(ui::PointerEventData& eventData) override { ReleasePointer(); }
  void Update() override;

  Vec2 _point{0};
  float _RotZ = 0;
  bool _isHandling = false;
  float _toZeroVelocity = 1000;
  // The keys or the stick turned the wheel last, and it has not settled yet.
  bool _desktopSteered = false;

 private:
  Vec2 RelativePoint(const Vec2& pixel) const;
  void SetAngle(float angle);
  // Keys and the stick; false when neither is in use.
  bool SteerFromDesktop(float dt, const KeySteering::Car& car);
  // After keys or the stick let go: back to where the car runs along the road.
  void Settle(float dt, const KeySteering::Car& car);
  static KeySteering::Car CarNow();
  static std::optional<float> HeadingError(const Transform& car);
  void SoundHorn() const;
};

}  // namespace holm
