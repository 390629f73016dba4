#pragma once
// A tween of one property read and written through a getter and setter: start values are read when
// it leaves its delay, the end is absolute or relative to the start, or the roles swap (From).
#include "engine/tween/TweenNode.h"

namespace holm {

class PropertyTween : public TweenNode {
 public:
  explicit PropertyTween(float duration) : TweenNode(duration, Easing::kDefault) {}

  // Refused (false) once the start values were read.
  bool SetRelative(bool relative);
  // Plays from the given value (or the current one plus it) to the current value, and shows the
  // start at once. Refused once the start values were read.
  bool MakeFrom(bool relative);

 protected:
  // Reads the current value and fixes start and end.
  virtual void Capture(bool from, bool relative) = 0;
  // Writes the value at `progress` (0 start, 1 end; beyond for overshooting eases and added loops).
  virtual void ApplyProgress(float progress) = 0;

 private:
  void Startup() final;
  void Render(int cycle, double position, bool silent) final;
  void RenderStart() final { ApplyProgress(0); }

  bool _relative = false;
  bool _captured = false;
};

}  // namespace holm
