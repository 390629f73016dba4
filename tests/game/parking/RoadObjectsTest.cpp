// The objects on the way: parking-lot gates, chained guide arrows, road notices and the tutorial
// target. The car reaches each with its hull and four probes, several colliders at once.
#include "ParkingFixture.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/stage/MissionArrowChain.h"
#include "game/world/ArrowObject.h"
#include "game/world/GoalObject.h"
#include "game/world/NoticeObject.h"
#include "game/world/ParkingArea.h"
#include "game/world/ParkingGateZone.h"
#include "game/world/TutorialTargetObject.h"

using namespace holm;
using namespace holm::parkingtest;

namespace {

// Gives each component type a plain function of the same signature, so that the table below can
// hold the checks for different types in one field.
template <typename T>
bool Has(GameObject& object) {
  return object.GetComponent<T>() != nullptr;
}

TEST_F(ParkingTest, EveryTemplateLoadsCleanlyWithItsJudgeOnATrigger) {
  struct Case {
    const char* path;
    bool (*hasJudge)(GameObject&);
  };
  for (const Case& c : {Case{"Prefabs/InGame/MissionObject/GoalMObject", Has<GoalObject>},
                        Case{"Prefabs/InGame/MissionObject/ParkingMObject", Has<ParkingArea>},
                        Case{"Prefabs/InGame/MissionObject/ParkingMObject_Turn", Has<ParkingArea>},
                        Case{"Prefabs/InGame/MissionObject/ArrowMObject", Has<ArrowObject>},
                        Case{"Prefabs/InGame/Object/ParkingGateEnter", Has<ParkingGateZone>},
                        Case{"Prefabs/InGame/Object/ParkingGateExit", Has<ParkingGateZone>},
                        Case{"Prefabs/InGame/Object/Notice", Has<NoticeObject>},
                        Case{"Prefabs/InGame/Object/Object_TutorialTarget", Has<TutorialTargetObject>}}) {
    SCOPED_TRACE(c.path);
    LogCapture log;
    // Loads past the cache, so messages from reading the template fall within this capture even if
    // an earlier test has used it.
    std::shared_ptr<Template> source = Template::LoadUncached(c.path);
    ASSERT_NE(source, nullptr);
    GameObject* copy = TemplateInstantiator::Instantiate(*source, &objectGroup->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    EXPECT_TRUE(c.hasJudge(*copy));
    auto* trigger = copy->GetComponent<BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    EXPECT_EQ(copy->GetComponentsInChildren<Collider>().size(), 1u) << "nothing solid for the car to crash into";
  }
  // Both gates use the same component, so the type stored in each template is what tells entry
  // from exit.
  auto gateType = [&](const char* path) { return Place(path, objectGroup)->GetComponent<ParkingGateZone>()->type; };
  EXPECT_EQ(gateType("Prefabs/InGame/Object/ParkingGateEnter"), ParkingGateZoneType::Enter);
  EXPECT_EQ(gateType("Prefabs/InGame/Object/ParkingGateExit"), ParkingGateZoneType::Exit);
}

TEST_F(ParkingTest, TheEntryGateCapsTheSpeedEveryTimeAndTheExitLiftsIt) {
  Place("Prefabs/InGame/Object/ParkingGateEnter", objectGroup, {0, 0, 0});
  Place("Prefabs/InGame/Object/ParkingGateExit", objectGroup, {0, 0, 30});
  Settle();
  DriveTo({0, 0, 0});
  // At z = 10 the 4.4 m hull spans 7.8 to 12.2, between the two gates, so the next drive to 0 is a
  // new pass.
  DriveTo({0, 0, 10});
  DriveTo({0, 0, 0});
  DriveTo({0, 0, 10});
  // Five colliders enter on each pass, but two passes must give two reports, not ten. The second
  // pass must set the cap again, not switch it off.
  EXPECT_EQ(car->statuses, (std::vector<StatusReport>{{false, true}, {false, true}})) << "once per pass, cap kept";
  EXPECT_EQ(camera->topViews, (std::vector<bool>{true, true}));
  DriveTo({0, 0, 30});
  EXPECT_EQ(car->statuses.back(), (StatusReport{false, false}));
  EXPECT_EQ(camera->topViews.back(), false);
  EXPECT_EQ(car->statuses.size(), 3u);
}

TEST_F(ParkingTest, ArrowsShowTheNextOneOfTheirChainWhenPassed) {
  // As the stage loader leaves them: three arrows before a parking space, chained under it.
  for (float z : {-30.f, -20.f, -10.f}) Place("Prefabs/InGame/MissionObject/ArrowMObject", missionGroup, {0, 0, z});
  GameObject* space = Place("Prefabs/InGame/MissionObject/ParkingMObject", missionGroup, {0, 0, 0});
  // Grouping comes after the arrows and the space are placed in road order. It leaves the space as
  // the one child of the mission group.
  MissionArrowChain::Group(missionGroup->transform());
  ASSERT_EQ(missionGroup->transform().childCount(), 1);
  Settle();

  // Searches afresh on each call, since passed arrows are destroyed and kept pointers would
  // dangle. The `true` is needed because arrows further down the chain are inactive.
  auto arrows = [&] { return space->GetComponentsInChildren<ArrowObject>(true); };
  // Lists the z of the arrows in view. activeInHierarchy also rules out an arrow whose own flag is
  // on but whose parent is hidden.
  auto active = [&] {
    std::vector<float> out;
    for (ArrowObject* a : arrows())
      if (a->gameObject().activeInHierarchy()) out.push_back(a->transform().position().z);
    return out;
  };
  ASSERT_EQ(arrows().size(), 3u);
  EXPECT_EQ(active(), (std::vector<float>{-30}));
  DriveTo({0, 0, -30});
  // The passed arrow is gone, yet the two chained under it survive, because the next one was moved
  // to the space first.
  EXPECT_EQ(arrows().size(), 2u);
  EXPECT_EQ(active(), (std::vector<float>{-20}));
  EXPECT_EQ(arrows().front()->transform().parent(), &space->transform()) << "moved up to the passed one's parent";
  DriveTo({0, 0, -20});
  DriveTo({0, 0, -10});
  EXPECT_TRUE(arrows().empty());
  EXPECT_EQ(reports->Clears(), 0) << "arrows are no mission units";
}

TEST_F(ParkingTest, TheParkingColoursLeaveAGuideArrowUnderTheSpaceAlone) {
  GameObject* arrow = Place("Prefabs/InGame/MissionObject/ArrowMObject", missionGroup, {0, 0, -30});
  GameObject* space = Place("Prefabs/InGame/MissionObject/ParkingMObject", missionGroup, {0, 0, 0});
  MissionArrowChain::Group(missionGroup->transform());
  // Remembered before the car parks, for comparison after the space has changed its colours.
  const Material* glow = arrow->GetComponentInChildren<MeshRenderer>()->sharedMaterial().get();
  Settle();
  // The car is set down at the space without touching the arrow at z = -30; passing that would
  // destroy the arrow and leave the pointer dangling.
  DriveTo({0, 0, 0});
  ASSERT_TRUE(space->GetComponent<ParkingArea>()->targetInCollider());
  EXPECT_EQ(arrow->GetComponentInChildren<MeshRenderer>()->sharedMaterial().get(), glow);
}

TEST_F(ParkingTest, ANoticeReportsItsKindOnceAndIsGone) {
  GameObject* notice = Place("Prefabs/InGame/Object/Notice", objectGroup, {0, 0, 0});
  // Set before the first frame, so the report carries this kind and not the template's.
  notice->GetComponent<NoticeObject>()->noticeKind = NoticeKind::Notice_ParkingArea;
  Handle<GameObject> alive(notice);
  Settle();
  // The car stands 6.7 m to the side with its hull from 5.8 to 7.6, so the notice's trigger has to
  // reach out that far from its origin.
  DriveTo({6.7f, 0, 0});
  DriveTo({6.7f, 0, 10});
  DriveTo({6.7f, 0, 0});
  // Several colliders entered and the car came back once more, but there is one report.
  EXPECT_EQ(reports->notices, (std::vector<NoticeReport>{{NoticeKind::Notice_ParkingArea, 0, false, false}}));
  EXPECT_FALSE(alive);
}

TEST_F(ParkingTest, TheTutorialTargetFreezesTheGameThreeTimesForHalfASecondOfRealTime) {
  GameObject* target = Place("Prefabs/InGame/Object/Object_TutorialTarget", objectGroup, {0, 0, 0});
  Handle<GameObject> alive(target);
  // A handle: the arrow goes with the target on the frame that ends the freezes.
  const Handle<GameObject> arrow(&target->transform().Find("arrow")->gameObject());
  Settle();
  // Moved directly and not with DriveTo, whose four frames would pass unrecorded and shorten the
  // first stop in the counts below.
  carObject->transform().SetPosition({0, 0, 0});

  // Per frame: whether the game stood still and whether the arrow showed.
  struct Span {
    bool frozen;
    bool arrowShown;
    int frames;
  };
  // Neighbouring frames with the same two flags are joined: a frame either lengthens the last span
  // or opens a new one.
  std::vector<Span> spans;
  // Three stops of 30 frames with single frames between them come to about 92, so 200 is a bound
  // that keeps the loop finite if the target stays.
  for (int frame = 0; frame < 200 && alive; ++frame) {
    // The frame step is real time and goes on while the time scale is 0; a stop timed in game time
    // would not end.
    engine.Frame(1 / 60.f);
    const bool frozen = Time::timeScale() == 0;
    const bool shown = arrow && arrow->activeSelf();
    if (!spans.empty() && spans.back().frozen == frozen && spans.back().arrowShown == shown)
      ++spans.back().frames;
    else
      spans.push_back({frozen, shown, 1});
  }
  EXPECT_FALSE(alive);
  EXPECT_EQ(Time::timeScale(), 1);
  std::vector<std::pair<bool, bool>> frozenSpans;
  for (const Span& s : spans)
    if (s.frozen) {
      frozenSpans.push_back({s.frozen, s.arrowShown});
      // Half a second at 60 frames a second is 30 frames, with one frame of slack for where the
      // stop begins and ends.
      EXPECT_NEAR(s.frames, 30, 1) << "half a second of frames";
    }
  EXPECT_EQ(frozenSpans, (std::vector<std::pair<bool, bool>>{{true, true}, {true, false}, {true, true}}));
  // Skips the first and last spans, the approach and the time after the stops, whose lengths are
  // not fixed. Writing k + 1 < size() avoids the unsigned wrap of size() - 1 on an empty list.
  for (size_t k = 1; k + 1 < spans.size(); ++k) {
    if (!spans[k].frozen) {
      EXPECT_EQ(spans[k].frames, 1) << "the game runs one frame between the stops";
    }
  }
}

TEST_F(ParkingTest, ATutorialTargetTakenAwayWhileTheGameStandsStillLetsItRunAgain) {
  GameObject* space = Place("Prefabs/InGame/MissionObject/ParkingMObject", missionGroup, {0, 0, 0});
  // The target hangs under the space, so destroying the space takes it away as well.
  Place("Prefabs/InGame/Object/Object_TutorialTarget", space, {0, 0, 0});
  Settle();
  DriveTo({0, 0, 0});
  // DriveTo runs four frames, well within the first stop of about 30, so the game is still
  // standing when the space is destroyed.
  ASSERT_EQ(Time::timeScale(), 0) << "the first stop";
  engine.Frame(1 / 60.f);
  DestroyImmediate(space);
  // Checked with no frame in between: the time scale must be back as part of the destruction, as
  // nothing would be left to restore it later.
  EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
