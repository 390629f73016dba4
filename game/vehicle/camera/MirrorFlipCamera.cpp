/*
 * Copies flipHorizontal to the camera on the same object when enabled and at each LateUpdate;
 * without a camera it does nothing.
 */
#include "game/vehicle/camera/MirrorFlipCamera.h"

#include "engine/scene/GameObject.h"

namespace holm {

void MirrorFlipCamera::Describe(ComponentTypeBuilder<MirrorFlipCamera>& t) {
  t.Field("flipHorizontal", &MirrorFlipCamera::flipHorizontal);
}

void MirrorFlipCamera::Awake() { camera = GetComponent<Camera>(); }

void MirrorFlipCamera::Apply() {
  if (Camera* c = camera.Get()) c->flipHorizontal = flipHorizontal;
}

}  // namespace holm
