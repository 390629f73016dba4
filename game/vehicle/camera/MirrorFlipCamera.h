#pragma once
// A mirror camera on the car: the image is flipped left to right as a real mirror shows it. The
// engine camera does the flip and turns its face culling round while it draws flipped.
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

class MirrorFlipCamera : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<MirrorFlipCamera>& t);

  void Awake() override;
  void OnEnable() override { Apply(); }
  // Before the frame's cameras draw, so a change of the flag shows in the same frame.
  void LateUpdate() override { Apply(); }

  Handle<Camera> camera;
  bool flipHorizontal = false;

 private:
  void Apply();
};

}  // namespace holm
