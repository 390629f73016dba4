/*
 * Turns stage counts into page counts and offsets for the stage list.
 */
#include "game/screens/ScrollList_Stage.h"

#include "engine/core/Time.h"
#include "game/data/MetaInfo.h"
#include "game/progress/MainManager.h"

namespace holm {

int ScrollList_Stage::PageCount() {
  const int stages = MainManager::Instance()->GetTableStageCount();
  // Rounds up so a part-filled last page counts: with 10 per page, 41 stages give 5 pages.
  return (stages + MetaInfo::scrollItemCount - 1) / MetaInfo::scrollItemCount;
}

float ScrollList_Stage::InitialOffset() const {
  const int played = MainManager::Instance()->GetPlayedStageCount();
  // Whole division drops the remainder: with 10 per page, 23 played gives 2, the offset of the
  // third page.
  return itemLength() * static_cast<float>(played / MetaInfo::scrollItemCount);
}

float ScrollList_Stage::StepTime() const { return Time::deltaTime(); }

}  // namespace holm
