#pragma once
// Keeps an effect alive on a mission object or a screen: while its view is on top and it has no
// effect running, it starts a new copy of its effect.
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/template/Template.h"
#include "game/ui/ViewBase.h"

namespace holm {

class ParticleGenerator : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<ParticleGenerator>& t);

  void Update() override;

  std::shared_ptr<Template> particle;
  Handle<ViewBase> viewBase;
  // x, y, width, height in canvas units; all zero means everywhere.
  Vec4 viewRect{0};

 private:
  bool InsideViewRect() const;
};

}  // namespace holm
