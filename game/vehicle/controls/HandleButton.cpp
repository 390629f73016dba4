/*
 * Keeps the steering wheel's angle in _RotZ, in degrees with left positive, and gives it out as an
 * axis from -1 to 1. A finger adds the angle it sweeps between drag events; while none holds the
 * wheel, Update lets the stick or the keys steer within limits from KeySteering. When those let
 * go, Settle eases the wheel to an angle that suits the car's heading along the road, while a
 * wheel left by a finger simply springs back to 0. The angle changes through SetAngle, which also
 * turns the picture. The horn is handled here too, by a tap or a key.
 */
#include "game/vehicle/controls/HandleButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/path/PathCreator.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/MetaInfo.h"
#include "game/shell/AudioManager.h"
#include "game/vehicle/controls/CanvasTouch.h"
#include "game/vehicle/controls/DriveInput.h"
#include "game/world/PatrolCar2Object.h"
#include "game/world/RunPlayerCar.h"

namespace holm {
namespace {

// Unsigned angle from `from` to `to` in degrees, negative when `to` lies clockwise of `from`.
float SignedTurn(const Vec2& from, const Vec2& to) {
  const float lengths = glm::length(from) * glm::length(to);
  // A point exactly on the centre has no direction, and dividing by its length would give NaN.
  if (!(lengths > 0)) return 0;
  // Rounding can push the quotient just past 1, where acos gives NaN.
  const float cosine = std::clamp(glm::dot(from, to) / lengths, -1.f, 1.f);
  const float degrees = glm::degrees(std::acos(cosine));
  const Vec2 counterClockwiseOfFrom(-from.y, from.x);
  // From (100, 0) to (0, -100) the angle is 90 and the dot product with (0, 100) is negative, so
  // the result is -90.
  return glm::dot(to, counterClockwiseOfFrom) < 0 ? -degrees : degrees;
}

}  // namespace

void HandleButton::Describe(ComponentTypeBuilder<HandleButton>& t) {
  t.Field("_toZeroVelocity", &HandleButton::_toZeroVelocity);
}

float HandleButton::GetAxis() const { return std::clamp(_RotZ / kMaxAngle, -1.f, 1.f); }

void HandleButton::SetRotateToZero(float angle) {
  if (_isHandling || _RotZ == 0) return;
  // The clamp stops the wheel at 0 instead of letting it swing past: at 10 degrees with a step of
  // 16 it lands on 0, not -6.
  SetAngle(_RotZ > 0 ? std::clamp(_RotZ - angle, 0.f, kMaxAngle) : std::clamp(_RotZ + angle, -kMaxAngle, 0.f));
}

void HandleButton::Hold(float axis) {
  _isHandling = true;
  SetAngle(std::clamp(axis, -1.f, 1.f) * kMaxAngle);
}

void HandleButton::OnPointerDown(ui::PointerEventData& eventData) {
  if (Time::timeScale() == 0) return;
  _isHandling = true;
  // Once a finger has taken the wheel, letting go uses the plain spring back to 0, not Settle.
  _desktopSteered = false;
  _point = RelativePoint(eventData.position);
  if (glm::length(_point) < kHornRadius) {
    _isHandling = false;
    SoundHorn();
  }
}

void HandleButton::OnDrag(ui::PointerEventData& eventData) {
  if (Time::timeScale() == 0 || !_isHandling) return;
  const Vec2 point = RelativePoint(eventData.position);
  // Adding up small turns lets the wheel go beyond one full circle, up to 540 degrees either way.
  // Because _point moves on even at the stop, turning the finger back takes effect at once.
  SetAngle(std::clamp(_RotZ + SignedTurn(_point, point), -kMaxAngle, kMaxAngle));
  _point = point;
}

void HandleButton::Update() {
  if (Time::timeScale() == 0) return;
  // Comes before the _isHandling check so the horn key works while a finger steers.
  if (DriveInput::HornPressed()) SoundHorn();
  const float dt = Time::deltaTime();
  if (_isHandling) return;
  const KeySteering::Car car = CarNow();
  if (SteerFromDesktop(dt, car)) return;
  if (_desktopSteered)
    Settle(dt, car);
  else
    SetRotateToZero(dt * _toZeroVelocity);
}

bool HandleButton::SteerFromDesktop(float dt, const KeySteering::Car& car) {
  const float lock = KeySteering::Lock(car);
  if (const std::optional<float> stick = DriveInput::SteerStick()) {
    // The stick sets the angle directly as a share of the lock, whereas keys add to the current
    // angle at a rate.
    SetAngle(*stick * lock);
    _desktopSteered = true;
    return true;
  }
  const float keys = DriveInput::SteerKeys();
  if (keys == 0) return false;
  // A wheel past the lock (a finger left it there) comes in to it first.
  const float far = std::max(lock, std::abs(_RotZ));
  // With a lock of 200 and the wheel at 300, a key pushing further out leaves it at 300, and the
  // opposite key turns it in from there without a jump to 200.
  SetAngle(std::clamp(_RotZ + keys * KeySteering::Rate(car) * dt, -far, far));
  _desktopSteered = true;
  return true;
}

void HandleButton::Settle(float dt, const KeySteering::Car& car) {
  const float target = KeySteering::SettleAngle(car);
  const float step = dt * _toZeroVelocity;
  SetAngle(_RotZ + std::clamp(target - _RotZ, -step, step));
  // Back at the centre with nothing left to correct: from now on the wheel returns as ever.
  if (std::abs(_RotZ) < kSettledAngle && std::abs(target) < kSettledAngle) {
    SetAngle(0);
    _desktopSteered = false;
  }
}

KeySteering::Car HandleButton::CarNow() {
  KeySteering::Car car;
  const RunPlayerCar* player = RunPlayerCar::Find();
  const auto* kit = player ? player->GetComponent<VehicleController>() : nullptr;
  // Without a player car or its kit the defaults of KeySteering::Car stand, so steering still has
  // values to work with.
  if (!kit) return car;
  car.forwardSpeed = kit->forwardSpeed();
  car.steerLimit = kit->currentSteerLimit();
  car.headingError = HeadingError(player->transform());
  return car;
}

std::optional<float> HandleButton::HeadingError(const Transform& car) {
  const GameObject* plane = GameObject::Find("Plane");
  const auto* road = plane ? plane->GetComponent<PathCreator>() : nullptr;
  if (!road || road->path().length() <= 0) return std::nullopt;
  const VertexPath& path = road->path();
  Vec3 along = path.GetDirectionAtDistance(path.GetClosestDistanceAlongPath(car.position()));
  const Vec3 forward = car.forward();
  // The road's line has no direction of its own: the car may drive it either way.
  if (glm::dot(along, forward) < 0) along = -along;
  // Only x and z count, so slopes are left out. For a road along (0, 0, 1) and a car facing (-0.5,
  // 0, 0.866), left is 0.5 and the result is 30 degrees.
  const float left = along.x * forward.z - along.z * forward.x;
  return std::atan2(left, along.x * forward.x + along.z * forward.z) * kRad2Deg;
}

// The wheel's centre is its world position on the canvas.
Vec2 HandleButton::RelativePoint(const Vec2& pixel) const {
  return CanvasTouch::ToCanvas(pixel, transform()) - Vec2(transform().position());
}

void HandleButton::SetAngle(float angle) {
  // The full turn lives in _RotZ because a rotation cannot tell 400 degrees from 40; reading it
  // back from the transform would lose whole circles.
  _RotZ = angle;
  Vec3 euler = transform().localEulerAngles();
  euler.z = _RotZ;
  transform().SetLocalEulerAngles(euler);
}

void HandleButton::SoundHorn() const {
  AudioManager::Instance()->PlaySFX(kHornSound);
  const GameObject* player = GameObject::Find("PlayerCar");
  const GameObject* objects = GameObject::Find("Object");
  // The sound has already played by now; without a player or the "Object" root there are just no
  // patrol cars to alert.
  if (!player || !objects) return;
  const Vec3 playerPosition = player->transform().position();
  for (PatrolCar2Object* car : objects->GetComponentsInChildren<PatrolCar2Object>())
    if (glm::distance(car->transform().position(), playerPosition) <= MetaInfo::carHornDistance) car->OnHearAHorn();
}

}  // namespace holm
