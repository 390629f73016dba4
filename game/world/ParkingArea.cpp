#include "game/world/ParkingArea.h"

namespace holm {

void ParkingArea::Describe(ComponentTypeBuilder<ParkingArea>& t) {
  t.Field("isDirection", &ParkingArea::isDirection).Field("isRotate", &ParkingArea::isRotate);
  t.Field("isTutorial", &ParkingArea::isTutorial).Field("fixCheckDelay", &ParkingArea::fixCheckDelay);
}

}  // namespace holm
