#pragma once
// The camera module's component types: the camera control, the main camera's follower, the car's
// mirrors and their HUD images, and the end-of-run orbit view.

namespace holm {

void RegisterCameraComponents();

}  // namespace holm
