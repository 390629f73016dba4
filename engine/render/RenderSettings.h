#pragma once
// Scene-wide look: ambient light, the sky gradient and distance fog. A scene carries one on any
// object; without one the defaults below (the game's daylight palette) apply.
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

struct SceneLook {
  Vec4 ambientColor{0.5f, 0.52f, 0.58f, 1};
  Vec4 skyTopColor{0x7c / 255.f, 0xca / 255.f, 0xf5 / 255.f, 1};
  Vec4 skyHorizonColor{0xe6 / 255.f, 0xf5 / 255.f, 1, 1};
  bool fog = true;
  // The horizon colour, so far things melt into the sky.
  Vec4 fogColor{0xe6 / 255.f, 0xf5 / 255.f, 1, 1};
  float fogStart = 60;
  float fogEnd = 260;
};

class RenderSettings : public Behaviour {
 public:
  ~RenderSettings() override;

  SceneLook look;

  static void Describe(ComponentTypeBuilder<RenderSettings>& t);

  // The look of the first enabled RenderSettings, else the defaults.
  static SceneLook Current();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace holm
