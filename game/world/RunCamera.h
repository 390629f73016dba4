#pragma once
// What the run controller and the parking gates ask of the camera control on "btnCameraControl".
#include "engine/scene/Component.h"

namespace holm {

class RunCamera : public Behaviour {
 public:
  // The camera control on the object named "btnCameraControl", or null.
  static RunCamera* Find();

  // Finds the main camera and applies the current camera status.
  virtual void SetCamera() = 0;
  // The camera button: next camera status.
  virtual void ChangeCameraStatus() = 0;
  // 3 is the driver's seat.
  virtual int GetCameraType() const = 0;
  // The parking view from above.
  virtual void SetTopView(bool isTopView) = 0;
  virtual bool IsTopView() const = 0;
  // Switches the main camera's follower on or off.
  virtual void SetFollow(bool isFollow) = 0;
  // Puts the main camera at its target at once.
  virtual void JumpToTarget() = 0;
};

}  // namespace holm
