#pragma once
// Logs how far the demo cars have driven, once per second of game time.
#include "engine/scene/Component.h"

namespace holm {

class DemoReporter : public Behaviour {
 public:
  void Update() override;

 private:
  double _nextReport = 1.0;
};

}  // namespace holm
