#pragma once
// The lobby's stage list: one entry per page of stage buttons, opening on the page of the next
// stage to play. A press anywhere on the screen holds it, so a press on a stage button stops a fling.
#include "game/ui/ScrollListBase.h"

namespace holm {

class ScrollList_Stage : public ScrollListBase {
 public:
  static void Describe(ComponentTypeBuilder<ScrollList_Stage>& t) { ScrollListBase::Describe(t); }

  // Pages of the stages in the stage table.
  static int PageCount();

 protected:
  int EntryCount() const override { return PageCount(); }
  float InitialOffset() const override;
  bool PollsAnywhere() const override { return true; }
  float StepTime() const override;
};

}  // namespace holm
