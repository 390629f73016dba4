/*
 * Sets an item's index, then refreshes it unless the index is unchanged.
 */
#include "game/ui/ScrollItem.h"

namespace holm {

void ScrollItem::SetData(int index) {
  if (index == _index) return;
  _index = index;
  Refresh();
}

}  // namespace holm
