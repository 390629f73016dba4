#pragma once
// A soft dark patch on the ground under its object (cars, people): cheap contact shadows that
// turn with the object's heading.
#include <array>
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

class BlobShadow : public Behaviour {
 public:
  ~BlobShadow() override;

  // Width (local x) and length (local z) of the patch.
  Vec2 size{2.4f, 5.2f};
  float opacity = 0.6f;
  // Lift above the ground so the patch does not flicker against it.
  float lift = 0.03f;
  // The patch may not fall further than this below the object.
  float maxDrop = 20;

  static void Describe(ComponentTypeBuilder<BlobShadow>& t);

  // The ground height below a point, or nullopt where there is none. Without a probe the ground
  // is at the object's own height (objects stand on their origin).
  using GroundProbe = std::function<std::optional<float>(const Vec3& from, float maxDrop)>;
  static void SetGroundProbe(GroundProbe probe);

  // The patch's four corners in world space (front right, front left, back left, back right), or
  // nullopt when there is no ground below.
  std::optional<std::array<Vec3, 4>> Corners() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace holm
