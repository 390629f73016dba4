/*
 * Tests the arithmetic of a scrolling list and then the list component built on it. The offset is
 * measured in units, with entry i resting at i times the item length, and the speed is in units
 * per frame. ScrollMath is checked with plain numbers for the centre, the visible entries, the
 * slowing down and the return from beyond either end. The list tests then run an engine frame by
 * frame, set offsets, speeds, keys or drags, and look at the offset and the items shown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

// Engine.h needs Component complete before it.
#include "engine/scene/GameObject.h"

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "game/ui/GameUiComponents.h"
#include "game/ui/ScrollListBase.h"
#include "game/ui/ScrollMath.h"

namespace holm::uitest {
namespace {

TEST(ScrollMathTest, TheCentreRoundsHalvesToEven) {
  // 150 / 100 is 1.5 and 250 / 100 is 2.5, and both go to 2; -0.5 goes to 0.
  for (auto [offset, center] : std::vector<std::pair<float, int>>{
           {0, 0}, {149, 1}, {150, 2}, {250, 2}, {-50, 0}, {-51, -1}, {1049, 10}, {-260, -3}})
    EXPECT_EQ(ScrollMath::CenterIndex(offset, 100), center) << offset;
  // A zero item length gives entry 0 instead of a division by zero.
  EXPECT_EQ(ScrollMath::CenterIndex(500, 0), 0);
}

TEST(ScrollMathTest, VisibleEntriesComeCentreFirstThenAfterThenBefore) {
  // One vector serves all the calls, so each call has to empty it first; the last two checks
  // depend on that.
  std::vector<std::pair<int, float>> out;
  // A list two items long reaches two entries each side: at a half-way offset the centre rounds
  // to 4 and entry 6 still touches the far edge.
  ScrollMath::VisibleEntries(450, 200, 100, 10, out);
  // Each pair is an entry and its place relative to the list's middle: entry 6 is at 600 - 450 =
  // 150, its near edge at 100, exactly half the list's length.
  EXPECT_EQ(out, (std::vector<std::pair<int, float>>{{4, -50}, {5, 50}, {6, 150}, {3, -150}}))
      << "entries touching the edge count as overlapping";
  ScrollMath::VisibleEntries(520, 200, 100, 10, out);
  // Entry 4 at -120 reaches to -70 and is in. Entry 7 would be at 180 with its near edge at 130,
  // beyond 100, and is out.
  EXPECT_EQ(out, (std::vector<std::pair<int, float>>{{5, -20}, {6, 80}, {4, -120}}));
  ScrollMath::VisibleEntries(0, 200, 100, 10, out);
  EXPECT_EQ(out, (std::vector<std::pair<int, float>>{{0, 0}, {1, 100}})) << "nothing below entry 0";
  ScrollMath::VisibleEntries(0, 0, 100, 10, out);
  EXPECT_TRUE(out.empty());
  ScrollMath::VisibleEntries(0, 300, 0, 10, out);
  EXPECT_TRUE(out.empty());
}

TEST(ScrollMathTest, MomentumDampsFastSpeedsThenSlowsLinearlyThenStops) {
  struct Case {
    float speed;
    int center;
    float dt;
    float next;
  };
  const float frame = 1 / 60.f, fixed = 0.02f;
  // Above 100 the speed is multiplied by 0.95 a frame, but with the centre outside entries 0 to 9
  // only 0.05 of 150 is left. From 100 down it loses 100 x dt, so 10.5 becomes 8.5 in 0.02 s, and
  // 11 less 50 stops at 0 without changing sign. At 10 or below it stops at once.
  for (const Case& c : {Case{150, 3, frame, 142.5f}, Case{-150, 3, frame, -142.5f}, Case{150, 10, frame, 7.5f},
                        Case{150, -1, frame, 7.5f}, Case{100, 3, fixed, 98}, Case{50, 3, frame, 50 - 100 * frame},
                        Case{-50, 3, fixed, -48}, Case{10.5f, 3, 0.02f, 8.5f}, Case{11, 3, 0.5f, 0},
                        Case{-11, 3, 0.5f, 0}, Case{10, 3, frame, 0}, Case{-10, 3, frame, 0}, Case{0, 3, frame, 0}})
    EXPECT_NEAR(ScrollMath::Momentum(c.speed, c.center, 10, c.dt), c.next, 1e-4f) << c.speed << " at " << c.center;
}

TEST(ScrollMathTest, AFlickInsideTheRangeRunsThroughAllThreePhases) {
  float speed = 150;
  int frames = 0;
  std::vector<float> seen;
  // The frame limit ends the loop even if the speed never reaches zero.
  while (speed != 0 && frames < 1000) {
    const float next = ScrollMath::Momentum(speed, 0, 10, 1 / 60.f);
    if (speed > 100)
      EXPECT_FLOAT_EQ(next, speed * 0.95f);
    else if (speed > 10)
      EXPECT_NEAR(next, speed - 100 / 60.f, 1e-4f);
    else
      EXPECT_EQ(next, 0);
    speed = next;
    ++frames;
  }
  EXPECT_EQ(speed, 0);
  EXPECT_GT(frames, 50) << "roughly 8 damped frames and 54 linear ones";
  EXPECT_LT(frames, 70);
}

TEST(ScrollMathTest, SpringBackHalvesTheDistanceUntilWithinOneUnit) {
  EXPECT_FALSE(ScrollMath::SpringBack(130, 100, 10)) << "inside the range nothing snaps";
  float offset = -180;
  std::vector<float> path;
  // An empty result means that the list may rest, which ends the loop: -180, -90, -45 and so on to
  // about -0.7.
  while (auto next = ScrollMath::SpringBack(offset, 100, 10)) {
    path.push_back(*next);
    offset = *next;
  }
  EXPECT_EQ(path.front(), -90);
  EXPECT_EQ(path.size(), 8u) << "-180 halves to within one unit of 0 in eight frames";
  EXPECT_LE(std::fabs(offset), 1);
  // The last of ten entries rests at 900. 1150 is 250 past it, and half of that is taken off.
  EXPECT_EQ(*ScrollMath::SpringBack(1150, 100, 10), 1025) << "past the end it returns to the last entry";
  EXPECT_FALSE(ScrollMath::SpringBack(900.5f, 100, 10)) << "within one unit of the end it rests";
  EXPECT_FALSE(ScrollMath::SpringBack(-500, 100, 0)) << "an empty list has nowhere to go";
}

class ProbeItem : public ScrollItem {
 public:
  void Refresh() override { ++refreshes; }
  int refreshes = 0;
};

// A list whose entry count is a plain field, so a test can choose it before the first frame.
class ProbeList : public ScrollListBase {
 public:
  int count = 1000;

 protected:
  int EntryCount() const override { return count; }
};

class ScrollListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUiComponents();
    RegisterGameUiComponents();
    ComponentRegistry::Get().Add<ProbeItem>("ProbeItem");
    ComponentRegistry::Get().Add<ProbeList>("ProbeList");
    engine.AddSystem(&input);
    // Input state is static and outlives a test, so a key left down by an earlier one would move
    // this list.
    Input::Reset();
  }

  // Builds the list object with its length as width and, if asked, one child as the item template.
  // The count is set before any frame runs, so the list never updates with the default of 1000 by
  // mistake.
  ProbeList* MakeList(int count, float listLength, float itemLength, bool withTemplate = true) {
    GameObject* root = GameObject::Create("ScrollList");
    root->AddComponent<ui::RectTransform>()->SetSizeDelta(Vec2(listLength, 300));
    if (withTemplate) {
      GameObject* item = GameObject::Create("Item", &root->transform());
      item->AddComponent<ui::RectTransform>()->SetSizeDelta(Vec2(itemLength, 300));
      item->AddComponent<ProbeItem>();
    }
    auto* list = root->AddComponent<ProbeList>();
    list->count = count;
    return list;
  }

  // Indexes of the shown items; fails the test when one is shown twice.
  static std::set<int> Shown(const ProbeList& list) {
    std::set<int> shown;
    for (ScrollItem* item : list.ActiveItems()) {
      EXPECT_NE(item->GetIndex(), ScrollItem::kNoIndex) << "an active item always shows an entry";
      EXPECT_TRUE(shown.insert(item->GetIndex()).second) << "entry " << item->GetIndex() << " shown twice";
    }
    return shown;
  }

  void Frames(int n) { engine.RunFrames(n, 1 / 60.f); }

  Engine engine;
  InputSystem input;
};

TEST_F(ScrollListTest, AFlingThroughAThousandEntriesRecyclesItemsAndShowsEachOnce) {
  ProbeList* list = MakeList(1000, 300, 100);
  Frames(1);
  // Half the list is 150, and entry 2 at 200 begins exactly there.
  EXPECT_EQ(Shown(*list), (std::set<int>{0, 1, 2})) << "an entry touching the edge counts as visible";
  const int warm = list->createdCount();
  ScrollItem* itemTemplate = list->transform().GetChild(0)->gameObject().GetComponent<ScrollItem>();
  for (int round = 0; round < 40; ++round) {
    // 300 units a frame, damped by 0.95, stays above 100 for all 20 frames and covers some 3700
    // units, about 37 entries. Forty rounds are thus more than enough to pass the end.
    list->SetDeltaPoint(300);
    for (int f = 0; f < 20; ++f) {
      Frames(1);
      const std::set<int> shown = Shown(*list);
      const int center = list->CenterIndex();
      // The fling can carry the centre past the last entry, where there is no centre entry to
      // show.
      if (center >= 0 && center < 1000) {
        EXPECT_TRUE(shown.count(center)) << "the centre entry is shown";
      }
      EXPECT_FALSE(itemTemplate->gameObject().activeSelf()) << "the template never shows an entry";
      EXPECT_EQ(itemTemplate->GetIndex(), ScrollItem::kNoIndex);
    }
  }
  EXPECT_LE(list->createdCount(), warm + 4) << "items come from the pool once it is warm";
  EXPECT_GT(list->CenterIndex(), 900);
  // Time for the remaining speed to die out and for the spring to bring the list back.
  Frames(400);
  EXPECT_EQ(list->CenterIndex(), 999) << "past the end it springs back to the last entry";
  EXPECT_TRUE(Shown(*list).count(999));
}

TEST_F(ScrollListTest, AListReleasedBetweenEntriesStaysAndOnePastTheStartReturns) {
  ProbeList* list = MakeList(10, 300, 100);
  Frames(1);
  // Halfway between entries 1 and 2, where a list that snapped would have to move.
  list->SetScrollPoint(150);
  list->Refresh();
  Frames(30);
  EXPECT_EQ(list->scrollPoint(), 150) << "no snapping inside the range";
  list->SetScrollPoint(-240);
  list->Refresh();
  Frames(1);
  EXPECT_EQ(list->scrollPoint(), -120) << "halfway back in one frame";
  // Seven more halvings already bring -120 to about -0.94, within the one unit at which the spring
  // rests.
  Frames(20);
  EXPECT_LE(std::fabs(list->scrollPoint()), 1);
}

TEST_F(ScrollListTest, NudgesWaitForTheListToRestAndKeysMoveIt) {
  ProbeList* list = MakeList(10, 300, 100);
  Frames(1);
  list->SetDeltaPoint(50);
  list->Nudge(-31);
  EXPECT_EQ(list->deltaPoint(), 50) << "a moving list ignores the nudge";
  list->SetDeltaPoint(0);
  list->Nudge(31);
  EXPECT_EQ(list->deltaPoint(), 31);
  // The speed falls 31, 29, 27 and so on to 9, then stops, about a dozen steps in all; a second is
  // plenty.
  Frames(60);
  EXPECT_EQ(list->deltaPoint(), 0);
  const float afterNudge = list->scrollPoint();
  EXPECT_GT(afterNudge, 100) << "31 units a frame, slowing by 100 x 0.02 s each";
  // Pressed for a single frame and then released, so the list moves by one entry only.
  Input::InjectKey(KeyCode::PageDown, true);
  Frames(1);
  Input::InjectKey(KeyCode::PageDown, false);
  EXPECT_EQ(list->scrollPoint(), 100.f * (ScrollMath::CenterIndex(afterNudge, 100) + 1)) << "one entry on";
  Input::InjectKey(KeyCode::LeftArrow, true);
  Frames(1);
  Input::InjectKey(KeyCode::LeftArrow, false);
  EXPECT_LT(list->deltaPoint(), 0) << "the left arrow nudges backwards";
}

TEST_F(ScrollListTest, DragsMoveTheOffsetAndReverseFlipsThem) {
  ProbeList* list = MakeList(10, 300, 100);
  Frames(1);
  ui::PointerEventData data;
  list->OnPointerDown(data);
  EXPECT_TRUE(list->isClick());
  // Only the 40 along the list counts; the 7 across it is ignored.
  data.delta = Vec2(40, 7);
  list->OnDrag(data);
  EXPECT_EQ(list->scrollPoint(), 40);
  EXPECT_EQ(list->deltaPoint(), 40);
  // The drag's speed is already set, but it must not move the list until the pointer is up.
  Frames(5);
  EXPECT_EQ(list->scrollPoint(), 40) << "nothing moves while held";
  list->OnPointerUp(data);
  Frames(1);
  EXPECT_GT(list->scrollPoint(), 40) << "the drag's speed carries on";
}

TEST_F(ScrollListTest, AListWithoutTemplateOrChildrenDoesNothing) {
  ProbeList* list = MakeList(10, 300, 100, false);
  Frames(3);
  list->SetDeltaPoint(500);
  Frames(3);
  EXPECT_EQ(list->createdCount(), 0);
  EXPECT_TRUE(list->ActiveItems().empty());
  // Without a template even a speed of 500 leaves the offset where it was.
  EXPECT_EQ(list->scrollPoint(), 0);
}

}  // namespace
}  // namespace holm::uitest
