#include "game/vehicle/camera/CameraControlButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/progress/MainManager.h"
#include "game/shell/MyUtils.h"
#include "game/world/RunReports.h"

namespace holm {

namespace {

GameObject* FindIfMissing(const Handle<GameObject>& known, const char* name) {
  return known ? known.Get() : GameObject::Find(name);
}

// A saved kind outside the known ones (an edited or foreign settings file) starts the middle chase.
int ValidCameraType(int saved) {
  if (saved >= 0 && saved < CameraControlButton::kCameraTypeCount) return saved;
  Log::Warn("Camera type {} in the device settings is unknown; using 1", saved);
  return 1;
}

}  // namespace

void CameraControlButton::Describe(ComponentTypeBuilder<CameraControlButton>& t) {
  t.Field("type", &CameraControlButton::type);
}

void CameraControlButton::Start() {
  type = ValidCameraType(MainManager::Instance()->GetCameraType());
  _started = true;
  // The run controller may already have placed the camera for the kind this control started with.
  if (_mainCamera) SetCamera();
}

void CameraControlButton::OnDestroy() { SaveCameraStatus(); }

// A control that never started never read the saved kind, so it has nothing to write back over it.
void CameraControlButton::SaveCameraStatus() const {
  if (_started && MainManager::HasInstance()) MainManager::Instance()->SetCameraType(type, _yRot, _xRot);
}

void CameraControlButton::FindCameraParts() {
  _gameView = FindIfMissing(_gameView, "GameView");
  _mainCamera = FindIfMissing(_mainCamera, "MainCameraTarget");
  if (!_cameraTracking)
    if (GameObject* camera = GameObject::Find("MainCamera")) _cameraTracking = camera->GetComponent<CameraTraking>();
  if (CameraTraking* tracking = _cameraTracking.Get()) tracking->SetTarget(_mainCamera.Get());
}

void CameraControlButton::ApplyFollowerMode() {
  if (CameraTraking* tracking = _cameraTracking.Get()) tracking->SetImmidiatly(type == kFirstPerson);
}

void CameraControlButton::SetCamera() {
  FindCameraParts();
  ApplyFollowerMode();
  SetCameraTransform();
}

void CameraControlButton::ChangeCameraStatus() {
  // Only a press of the HUD's camera button changes the kind, so the press feedback lives here.
  MyUtils::PlayClickAction(&transform());
  if (!_mainCamera) FindCameraParts();
  type = (type + 1) % kCameraTypeCount;
  ApplyFollowerMode();
  if (GameObject* view = _gameView.Get())
    if (auto* reports = view->GetComponent<RunReports>()) reports->Refresh();
  SetCameraTransform();
  // Also now: a game closed in the middle of a run tears its world down without a scene end.
  SaveCameraStatus();
}

void CameraControlButton::SetTopView(bool isTopView) {
  _isTopView = isTopView;
  SetCameraTransform();
}

void CameraControlButton::SetFollow(bool isFollow) {
  if (!_cameraTracking) FindCameraParts();
  if (CameraTraking* tracking = _cameraTracking.Get()) tracking->SetEnabled(isFollow);
}

void CameraControlButton::JumpToTarget() {
  if (!_cameraTracking) FindCameraParts();
  if (CameraTraking* tracking = _cameraTracking.Get()) tracking->SetMoveImmidiatly();
}

void CameraControlButton::TutorialCameraCon(const Vec3&) {
  type = 1;
  if (CameraTraking* tracking = _cameraTracking.Get()) tracking->SetImmidiatly(false);
  SetCameraTransform();
}

void CameraControlButton::SetCameraTransform() {
  if (!_mainCamera) FindCameraParts();
  GameObject* target = _mainCamera.Get();
  if (!target) {
    Log::Warn("CameraControlButton: no MainCameraTarget to place");
    return;
  }
  if (type == kFirstPerson)
    PlaceFirstPerson(*target);
  else
    PlaceChase(*target);
}

void CameraControlButton::PlaceFirstPerson(GameObject& target) {
  _distance = 0;
  MainManager* main = MainManager::Instance();
  const int carIndex = main->GetCarIndex();
  Transform& t = target.transform();
  if (const std::optional<Vec3> position = main->GetCarCamera(carIndex, kFirstPersonPosition))
    t.SetLocalPosition(*position);
  if (const std::optional<Vec3> euler = main->GetCarCamera(carIndex, kFirstPersonEuler)) t.SetLocalEulerAngles(*euler);
  if (Transform* pivot = t.parent()) pivot->SetLocalPosition(Vec3(0));
}

void CameraControlButton::PlaceChase(GameObject& target) {
  _distance = kChaseDistance[std::clamp(type, 0, kFirstPerson - 1)];
  _xRot = kBehind;
  if (_isTopView) {
    _yRot = kTopViewYRot;
    _distance *= kTopViewDistanceScale;
  } else {
    _yRot = kChaseYRot;
  }
  Transform& t = target.transform();
  Transform* pivot = t.parent();
  if (pivot) pivot->SetLocalPosition(kPivotPosition);
  _yRot = std::clamp(_yRot, kMinYRot, kMaxYRot);
  // Keeps its sign, so behind the car stays -pi/2 as the settings file stores it.
  _xRot = std::fmod(_xRot, 2 * kPi);
  const float flat = std::cos(_yRot);
  t.SetLocalPosition(Vec3(std::cos(_xRot) * flat, std::sin(_yRot), std::sin(_xRot) * flat) * _distance);
  const Vec3 lookAt = pivot ? pivot->position() : Vec3(0);
  const Vec3 toPivot = lookAt - t.position();
  if (glm::length(toPivot) > 1e-6f) t.SetRotation(Math::LookRotation(glm::normalize(toPivot)));
}

}  // namespace holm
