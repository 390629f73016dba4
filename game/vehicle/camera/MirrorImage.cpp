/*
 * Shows a car camera's render texture in a HUD image. Update retries Bind while no camera is held,
 * and Bind sets `_camera` last, so a missing car or camera simply means another try next frame.
 */
#include "game/vehicle/camera/MirrorImage.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"

namespace holm {

void MirrorImage::Describe(ComponentTypeBuilder<MirrorImage>& t) { t.Field("cameraName", &MirrorImage::cameraName); }

void MirrorImage::Update() {
  if (_camera) return;
  if (auto* image = GetComponent<ui::RawImage>()) Bind(*image);
}

void MirrorImage::Bind(ui::RawImage& image) {
  GameObject* car = GameObject::Find("PlayerCar");
  if (!car) return;
  Transform* holder = car->transform().Find(kCameraRoot + cameraName);
  Camera* camera = holder ? holder->gameObject().GetComponent<Camera>() : nullptr;
  if (!camera) {
    Log::Once("mirror-" + cameraName, "MirrorImage: the player car has no mirror camera " + cameraName);
    return;
  }
  // A texture the camera already has is kept, so two images bound to one camera share it.
  if (!camera->targetTexture) camera->targetTexture = std::make_shared<RenderTexture>(kDefaultWidth, kDefaultHeight);
  image.SetTexture(camera->targetTexture);
  _camera = camera;
}

}  // namespace holm
