/*
 * Adds the camera module's five component types to the component registry. Each string equals its
 * class name, and a lookup by name depends on that exact text, so renaming a class leaves the
 * string to keep.
 */
#include "game/vehicle/camera/CameraComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/vehicle/camera/CameraControlButton.h"
#include "game/vehicle/camera/CameraMovePopup.h"
#include "game/vehicle/camera/CameraTraking.h"
#include "game/vehicle/camera/MirrorFlipCamera.h"
#include "game/vehicle/camera/MirrorImage.h"

namespace holm {

void RegisterCameraComponents() {
  auto& registry = ComponentRegistry::Get();
  registry.Add<CameraControlButton>("CameraControlButton");
  registry.Add<CameraTraking>("CameraTraking");
  registry.Add<MirrorFlipCamera>("MirrorFlipCamera");
  registry.Add<MirrorImage>("MirrorImage");
  registry.Add<CameraMovePopup>("CameraMovePopup");
}

}  // namespace holm
