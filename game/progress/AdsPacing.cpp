/*
 * Holds no state: the caller's total grows by one table entry per call and, at the mark, loses any
 * surplus too.
 */
#include "game/progress/AdsPacing.h"

#include "game/data/MetaInfo.h"

namespace holm {

bool AdsPacing::CountSceneChange(int& points, int pointType) {
  if (pointType < 0 || pointType >= static_cast<int>(MetaInfo::adsFullAddPointList.size())) return false;
  points += MetaInfo::adsFullAddPointList[pointType];
  if (points < MetaInfo::adsFullShowPoint) return false;
  points = 0;
  return true;
}

}  // namespace holm
