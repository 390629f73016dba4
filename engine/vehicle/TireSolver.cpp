#include "engine/vehicle/TireSolver.h"

#include <algorithm>

namespace holm {

namespace {
struct Accumulated {
  float forward = 0;  // impulses beyond the drive force
  float side = 0;
};

void Push(BodyPrediction& body, const Vec3& arm, const Vec3& impulse) {
  body.velocity += impulse * body.inverseMass;
  body.angularVelocity += body.inverseInertia * glm::cross(arm, impulse);
}

// One axis of one patch: the impulse that stops the patch along `dir`, kept within [low, high].
void SolveAxis(BodyPrediction& body, const TirePatch& p, const Vec3& dir, float low, float high, float& accumulated) {
  const Vec3 relative = body.velocity + glm::cross(body.angularVelocity, p.arm) - p.groundVelocity;
  const Vec3 lever = glm::cross(p.arm, dir);
  const float response = body.inverseMass + glm::dot(lever, body.inverseInertia * lever);
  if (response <= 0) return;
  const float wanted = std::clamp(accumulated - glm::dot(relative, dir) / response, low, high);
  Push(body, p.arm, dir * (wanted - accumulated));
  accumulated = wanted;
}

// The drive force and the solved impulses together stay within the patch's grip.
void KeepInCircle(BodyPrediction& body, const TirePatch& p, float step, Accumulated& a) {
  const float drive = p.grip.drive * step;
  const float along = drive + a.forward;
  const float total = std::hypot(along, a.side);
  const float cap = p.grip.circle * step;
  if (total <= cap || total <= 0) return;
  const float scale = cap / total;
  const float forward = along * scale - drive;
  const float side = a.side * scale;
  Push(body, p.arm, p.forward * (forward - a.forward) + p.side * (side - a.side));
  a.forward = forward;
  a.side = side;
}
}  // namespace

void TireSolver::Solve(std::vector<TirePatch>& patches, BodyPrediction body, float step) {
  std::vector<Accumulated> impulses(patches.size());
  // Every tyre first pushes as its slip says, so the result does not depend on the wheel order.
  for (size_t i = 0; i < patches.size(); ++i) {
    const TirePatch& p = patches[i];
    impulses[i].forward = p.grip.forwardSlipForce * step;
    impulses[i].side = p.grip.sideSlipForce * step;
    Push(body, p.arm, p.forward * impulses[i].forward + p.side * impulses[i].side);
  }
  for (int iteration = 0; iteration < kIterations; ++iteration) {
    for (size_t i = 0; i < patches.size(); ++i) {
      const TirePatch& p = patches[i];
      SolveAxis(body, p, p.side, p.grip.sideMin * step, p.grip.sideMax * step, impulses[i].side);
      SolveAxis(body, p, p.forward, p.grip.forwardMin * step, p.grip.forwardMax * step, impulses[i].forward);
      KeepInCircle(body, p, step, impulses[i]);
    }
  }
  for (size_t i = 0; i < patches.size(); ++i) {
    patches[i].forwardForce = patches[i].grip.drive + impulses[i].forward / step;
    patches[i].sideForce = impulses[i].side / step;
  }
}

}  // namespace holm
