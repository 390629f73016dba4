#pragma once
// Stages a picture during a run: on chosen frames it puts the player's car somewhere (through the
// world's own triggers, so a parking gate switches the camera as in play) and ends the run, so the
// end-of-run camera circles the car.
#include <optional>
#include <string>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/core/Math.h"

namespace holm {

struct ShotPlan {
  struct Placement {
    int frame = 0;
    // x, z and heading in degrees.
    Vec3 ground{0};
  };
  // In the order given; each --place-at pairs with the --place after it.
  std::vector<Placement> placements;
  std::optional<int> endFrame;
  // An effect from "Prefabs/Particle/" played on the car at a frame.
  std::optional<int> effectFrame;
  std::string effect;

  // Takes the director's own options out of `args`; false with `error` set on a bad value.
  static bool Extract(std::vector<std::string>& args, ShotPlan& plan, std::string& error);
};

class ShotDirector : public EngineSystem {
 public:
  explicit ShotDirector(ShotPlan plan) : _plan(plan) {}
  void EndOfFrame() override;

 private:
  void PlaceCar(const Vec3& ground) const;
  void EndRun() const;
  void PlayEffect() const;

  ShotPlan _plan;
  int _frame = 0;
};

}  // namespace holm
