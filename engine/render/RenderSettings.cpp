/*
 * Exposes the fields of the look as component properties and picks the one look in force. Enabled
 * instances sit in an ActiveSet, which Current searches.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/ActiveSet.h"

namespace holm {

// Removed here as well as in OnDisable, so the set cannot keep a pointer to a destroyed object.
RenderSettings::~RenderSettings() { ActiveSet<RenderSettings>::Remove(this); }

void RenderSettings::Describe(ComponentTypeBuilder<RenderSettings>& t) {
  // The value type is deduced from the member pointer, so one helper serves colours, the fog flag
  // and distances.
  auto field = [&t](const std::string& name, auto SceneLook::*member) {
    using V = std::remove_reference_t<decltype(std::declval<SceneLook>().*member)>;
    t.template Property<V>(
        name, [member](const RenderSettings& r) { return r.look.*member; },
        [member](RenderSettings& r, const V& v) { r.look.*member = v; });
  };
  field("ambientColor", &SceneLook::ambientColor);
  field("skyTopColor", &SceneLook::skyTopColor);
  field("skyHorizonColor", &SceneLook::skyHorizonColor);
  field("fog", &SceneLook::fog);
  field("fogColor", &SceneLook::fogColor);
  field("fogStart", &SceneLook::fogStart);
  field("fogEnd", &SceneLook::fogEnd);
}

SceneLook RenderSettings::Current() {
  const RenderSettings* first = nullptr;
  // The lowest instance id wins, whatever order the components were enabled in.
  for (const RenderSettings* r : ActiveSet<RenderSettings>::All())
    if (!first || r->instanceId() < first->instanceId()) first = r;
  return first ? first->look : SceneLook{};
}

void RenderSettings::OnEnable() { ActiveSet<RenderSettings>::Add(this); }
void RenderSettings::OnDisable() { ActiveSet<RenderSettings>::Remove(this); }

}  // namespace holm
