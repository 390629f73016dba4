#include "game/world/CarPathObject.h"

#include <utility>

namespace holm {

void CarPathObject::Describe(ComponentTypeBuilder<CarPathObject>& t) {
  t.Field("carType", &CarPathObject::carType).Field("carSpeed", &CarPathObject::carSpeed);
  t.Field("isMission", &CarPathObject::isMission).Field("isTutorial", &CarPathObject::isTutorial);
  t.Field("distanceTravelledList", &CarPathObject::distanceTravelledList);
}

void CarPathObject::ReadCarPathList(CarPath path) {
  centerDistanceList = std::move(path.centerDistanceList);
  leftBlinkIndex = std::move(path.leftBlinkList);
  rightBlinkIndex = std::move(path.rightBlinkList);
  isCheckBlockIndex = true;
}

}  // namespace holm
