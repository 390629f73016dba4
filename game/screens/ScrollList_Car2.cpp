/*
 * Takes the list's length from the car table at each call.
 */
#include "game/screens/ScrollList_Car2.h"

#include "game/data/MetaInfo.h"

namespace holm {

int ScrollList_Car2::EntryCount() const { return static_cast<int>(MetaInfo::playerCarList.size()); }

}  // namespace holm
