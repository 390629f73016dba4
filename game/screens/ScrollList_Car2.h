#pragma once
// The shop's car list: one entry per player car; every placed item is redrawn, as its highlight
// follows the car the shop shows.
#include "game/ui/ScrollListBase.h"

namespace holm {

class ScrollList_Car2 : public ScrollListBase {
 public:
  static void Describe(ComponentTypeBuilder<ScrollList_Car2>& t) { ScrollListBase::Describe(t); }

  void OnClickNext() { Nudge(kNudgeSpeed); }
  void OnClickPrev() { Nudge(-kNudgeSpeed); }

 protected:
  int EntryCount() const override;
  void OnItemPlaced(ScrollItem& item) override { item.Refresh(); }
};

}  // namespace holm
