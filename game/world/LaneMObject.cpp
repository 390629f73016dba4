#include "game/world/LaneMObject.h"

namespace holm {

void LaneMObject::Describe(ComponentTypeBuilder<LaneMObject>& t) {
  t.Field("isTutorial", &LaneMObject::isTutorial).Field("moveDistanceList", &LaneMObject::moveDistanceList);
}

}  // namespace holm
