#pragma once
// The HUD's camera control ("btnCameraControl"): places the main camera's target under the player's
// car for the chosen camera kind (three chase distances and the driver's seat) and the parking view
// from above, and keeps the chosen kind in the device settings between runs.
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/vehicle/camera/CameraTraking.h"
#include "game/world/CameraKind.h"
#include "game/world/RunCamera.h"

namespace holm {

class CameraControlButton : public RunCamera {
 public:
  static constexpr int kCameraTypeCount = 4;
  static constexpr int kFirstPerson = static_cast<int>(CameraKind::FirstPerson);
  static constexpr float kChaseDistance[kFirstPerson] = {8.7f, 9.75f, 10.8f};
  static constexpr float kChaseYRot = 0.34906587f;    // 20 degrees
  static constexpr float kTopViewYRot = 0.87266463f;  // 50 degrees
  static constexpr float kTopViewDistanceScale = 1.724138f;
  static constexpr float kMinYRot = 0.2617994f;  // 15 degrees
  static constexpr float kMaxYRot = 1.308997f;   // 75 degrees
  static constexpr float kBehind = -kPi / 2;
  // The chase cameras circle a point this far ahead of the car's origin.
  static constexpr Vec3 kPivotPosition{0, 0, 3.24f};
  // Entries of the car table's camera list for the driver's seat.
  static constexpr int kFirstPersonPosition = 6;
  static constexpr int kFirstPersonEuler = 7;

  static void Describe(ComponentTypeBuilder<CameraControlButton>& t);

  void SetCamera() override;
  void ChangeCameraStatus() override;
  int GetCameraType() const override { return type; }
  void SetTopView(bool isTopView) override;
  bool GetTopView() const { return _isTopView; }
  bool IsTopView() const override { return _isTopView; }
  void SetFollow(bool isFollow) override;
  void JumpToTarget() override;
  // The tutorial always shows the middle chase camera; the point it names does not change that.
  void TutorialCameraCon(const Vec3& targetPos);
  void SetCameraTransform();

  float distance() const { return _distance; }
  float yRot() const { return _yRot; }
  float xRot() const { return _xRot; }

  void Start() override;
  void OnDestroy() override;

  int type = 1;

 private:
  // Looks up whichever of the target, the follower and the run controller is missing.
  void FindCameraParts();
  void ApplyFollowerMode();
  // Into the device settings, saved.
  void SaveCameraStatus() const;
  void PlaceFirstPerson(GameObject& target);
  void PlaceChase(GameObject& target);

  Handle<GameObject> _gameView;
  Handle<GameObject> _mainCamera;
  Handle<CameraTraking> _cameraTracking;
  float _yRot = kChaseYRot;
  float _xRot = kBehind;
  float _distance = kChaseDistance[0];
  bool _isTopView = false;
  bool _started = false;
};

}  // namespace holm
