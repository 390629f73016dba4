#pragma once
// A mirror on the HUD: a RawImage showing what one of the player car's mirror cameras sees
// ("PlayerCar" → Body/CameraRoot/<cameraName>). The car may come after the HUD, so it keeps looking
// until it finds the camera, and again when a new car replaces the old one.
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RawImage.h"

namespace holm {

class MirrorImage : public Behaviour {
 public:
  static constexpr const char* kCameraRoot = "Body/CameraRoot/";
  // Size of a render texture made for a mirror camera that brings none.
  static constexpr int kDefaultWidth = 256;
  static constexpr int kDefaultHeight = 128;

  static void Describe(ComponentTypeBuilder<MirrorImage>& t);

  void Update() override;
  Camera* mirrorCamera() const { return _camera.Get(); }

  std::string cameraName;

 private:
  void Bind(ui::RawImage& image);

  Handle<Camera> _camera;
};

}  // namespace holm
