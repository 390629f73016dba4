#pragma once
// The result's car list: one entry per player car, opening at the first and then centred on the
// car just driven.
#include "game/ui/ScrollListBase.h"

namespace holm {

class ScrollItem_Car;

class ScrollList_Car : public ScrollListBase {
 public:
  static void Describe(ComponentTypeBuilder<ScrollList_Car>& t) { ScrollListBase::Describe(t); }

  // The shown item of the current car (the last one if there are several), or null.
  ScrollItem_Car* GetCenterItem() const;
  // Redraws every shown item, after ownership or the current car changed.
  void RefreshItems();

 protected:
  int EntryCount() const override;
  float InitialOffset() const override { return 0; }
};

}  // namespace holm
