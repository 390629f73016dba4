#include "engine/render/Light.h"

#include "engine/render/ActiveSet.h"
#include "engine/scene/Transform.h"

namespace holm {

Light::~Light() { ActiveSet<Light>::Remove(this); }

void Light::Describe(ComponentTypeBuilder<Light>& t) {
  t.Field("color", &Light::color);
  t.Field("intensity", &Light::intensity);
}

Vec3 Light::direction() const { return transform().forward(); }

Light* Light::active() {
  Light* first = nullptr;
  // The oldest enabled light, so the choice does not depend on enable order.
  for (Light* l : ActiveSet<Light>::All())
    if (!first || l->instanceId() < first->instanceId()) first = l;
  return first;
}

void Light::OnEnable() { ActiveSet<Light>::Add(this); }
void Light::OnDisable() { ActiveSet<Light>::Remove(this); }

}  // namespace holm
