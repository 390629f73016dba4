#include "game/stage/SpeedGauges.h"

#include <cmath>
#include <string>

#include "game/data/Units.h"

namespace holm {

namespace {

void Turn(const Handle<GameObject>& needle, float degrees) {
  if (GameObject* object = needle.Get()) object->transform().SetLocalEulerAngles(Vec3(0, 0, degrees));
}

}  // namespace

void SpeedGauges::Draw(GameViewWidgets& widgets, float speed, float engineRpm, bool cockpit) {
  const float kmh = speed * kKmhPerMps;
  if (ui::Text* label = widgets.lblSpeed.Get()) label->SetText(std::to_string(std::lround(kmh)));
  if (!cockpit) return;
  // 110 degrees at 2000 rpm down to 0 at 5000; 146 degrees at standstill down to 0 at 80 km/h.
  Turn(widgets.objFrontGuage1, ((engineRpm - 2000) / -3000 + 1) * 110);
  Turn(widgets.objFrontGuage2, (1 - kmh / 80) * 146);
}

}  // namespace holm
