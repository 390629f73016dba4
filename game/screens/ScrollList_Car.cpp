/*
 * Sizes the list by the car table and finds or redraws its active items, with the current car read
 * from MainManager on each call.
 */
#include "game/screens/ScrollList_Car.h"

#include "game/data/MetaInfo.h"
#include "game/progress/MainManager.h"
#include "game/screens/ScrollItem_Car.h"

namespace holm {

int ScrollList_Car::EntryCount() const { return static_cast<int>(MetaInfo::playerCarList.size()); }

ScrollItem_Car* ScrollList_Car::GetCenterItem() const {
  const int current = MainManager::Instance()->GetCarIndex();
  ScrollItem_Car* found = nullptr;
  // The match relies on an item's index being the car's index in the car table.
  for (ScrollItem* item : ActiveItems())
    if (item->GetIndex() == current) found = dynamic_cast<ScrollItem_Car*>(item);
  return found;
}

void ScrollList_Car::RefreshItems() {
  for (ScrollItem* item : ActiveItems()) item->Refresh();
}

}  // namespace holm
