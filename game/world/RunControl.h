#pragma once
// What the run controller and the parking spaces ask of an on-screen control ("btnGear", "btnHand",
// "btnBreakAccel").
#include <string>

#include "engine/scene/Component.h"

namespace holm {

class RunControl : public Behaviour {
 public:
  // The control on the object of that name, or null.
  static RunControl* Find(const std::string& name);

  // Lets go as if the finger left the control.
  virtual void ReleasePointer() = 0;
  // Gear lever: 0 D, 1 N, 2 R, 3 P. Pedals: 0 none, 1 accelerator, 2 brake. Wheel: 0.
  virtual int GetState() const = 0;
  // Steering wheel: its angle as a share of full lock, -1 to 1 (positive turns left). Others: 0.
  virtual float GetAxis() const { return 0; }
  // Only the gear lever has a cursor and a parking hint.
  virtual void SetCursor(int position) {}
  virtual void SetPointer(bool isShow) {}
};

}  // namespace holm
