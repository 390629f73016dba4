#pragma once
// The scene's directional light (the sun): it shines along its object's forward direction.
// Only the first enabled light is used.
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

class Light : public Behaviour {
 public:
  ~Light() override;

  // With the default ambient, a level surface in full sun shows about its own colour.
  static inline const Vec4 kDefaultColor{1, 0.97f, 0.92f, 1};
  static constexpr float kDefaultIntensity = 0.62f;

  Vec4 color = kDefaultColor;
  float intensity = kDefaultIntensity;

  static void Describe(ComponentTypeBuilder<Light>& t);
  Vec3 direction() const;

  // The light in use, or null.
  static Light* active();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace holm
