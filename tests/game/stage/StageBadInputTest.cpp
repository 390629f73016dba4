/*
 * Feeds the stage loader broken data and checks that it logs each fault, builds what is readable
 * and still finishes. The first test runs a table of faulty descriptions through Build, and the
 * others take away or damage what surrounds a description: its file, the scene's root and groups,
 * and the car-path info. A finished run is recognised by the "GameScene_4" log line and the view's
 * setChild2AfterInitialize. Only a scene without GameRoot makes the loader give up halfway.
 */
#include <algorithm>
#include <functional>

#include "StageTestBase.h"
#include "game/stage/MapTool.h"
#include "game/world/CarPathObject.h"
#include "game/world/CartObject.h"
#include "game/world/LaneMObject.h"
#include "game/world/NoticeObject.h"
#include "game/world/PatrolCar2Object.h"
#include "game/world/TrafficLightObject.h"

using namespace holm;
using namespace holm::stagetest;

namespace {

// One faulty description with its expected outcome. Each entry of logged is a fragment that must
// occur somewhere in the log; further messages are allowed. The check gets the running test as an
// argument, since the table's lambdas capture nothing.
struct BadCase {
  const char* name;
  std::string text;
  std::vector<std::string> logged;
  std::function<void(const StageTest&)> check;
};

}  // namespace

// Adds nothing to StageTest; it gives these tests a suite name of their own.
class StageBadInputTest : public StageTest {};

TEST_F(StageBadInputTest, BrokenDescriptionsBuildWhatTheyCanAndSayWhatIsWrong) {
  const std::vector<BadCase> cases{
      {"not JSON",
       "{ \"roadLevel\": 4, ",
       {"Json/mapData/1: description: is not a JSON object"},
       [](const StageTest& t) { EXPECT_EQ(t.Group("Plane").childCount(), 0); }},
      {"wrong types",
       R"json({ "roadLevel": "four", "remainCount": 1.5, "InGamePlane": { "Name": "4_A1" },
            "InGameObject": [ { "Name": "Cart", "Transform": "x", "Option": [1.5] }, 5, { "Name": "Cart" } ],
            "InGameMissionObject": [ { "Name": "GoalMObject" }, { "Name": 7 } ] })json",
       {"roadLevel: is not an integer", "remainCount: is not an integer", "InGamePlane: is not an array",
        "InGameObject[0]: Transform is not an array of integers", "InGameObject[0]: Option is not an array of integers",
        "InGameObject[1]: is not an object", "InGameObject[1]: no template Prefabs/Ingame/Object/",
        "InGameMissionObject[1]: Name is not a string", "no road start piece Prefabs/InGame/Plane/0_C3"},
       [](const StageTest& t) {
         // A failed ASSERT leaves only this lambda, so the remaining cases still run.
         ASSERT_EQ(t.Group("Object").childCount(), 1);
         auto* cart = t.First<CartObject>("Object");
         // The bad Option gives the cart no values, and it keeps the same moveVelo of 1 as the
         // cart in the next case whose options run short.
         EXPECT_EQ(cart->moveVelo, 1.f);
         EXPECT_EQ(t.Group("MissionObject").childCount(), 1);
         // The unreadable "four" leaves the level at 0, which is why the log names 0_C3 as the
         // absent start piece.
         EXPECT_EQ(t.Group("Plane").gameObject().GetComponent<MapTool>()->roadLevel, 0);
       }},
      {"options run short",
       R"json({ "roadLevel": 4, "InGameObject": [
            { "Name": "Cart", "Option": [15, 30] },
            { "Name": "Everything", "Option": [15, 25, 105, 20, 30, 400, 55, 10, 59, 7, 1, 2, 100] },
            { "Name": "CarPath", "Option": [0, 50, 0, 0, -3, 1, 2] },
            { "Name": "CarPath", "Option": [0, 50, 0, 0, 2147483647, 1] } ] })json",
       {"InGameObject[0] Cart: Option runs short at CartObject",
        "InGameObject[1] Everything: Option runs short at LaneMObject",
        "InGameObject[2] CarPath: Option runs short at CarPathObject", "InGameObject[3] CarPath: Option runs short"},
       [](const StageTest& t) {
         // A cart takes three option values, as the last case shows by having one of four left
         // over. Two are too few, so moveVelo stays at 1.
         EXPECT_EQ(t.First<CartObject>("Object")->moveVelo, 1.f);
         // The components of one object draw their values in turn from a single Option list.
         // PatrolCar2Object is served before the list runs out at LaneMObject, which then keeps no
         // partly read distances.
         GameObject& all = t.Child("Object", 1).gameObject();
         EXPECT_EQ(all.GetComponent<PatrolCar2Object>()->maxVeloDelay, 5.f);  // before the shortfall
         EXPECT_TRUE(all.GetComponent<LaneMObject>()->moveDistanceList.empty());
         EXPECT_FALSE(all.GetComponent<LaneMObject>()->isTutorial);
         EXPECT_EQ(all.GetComponent<TrafficLightObject>()->redDelay, 3.f);
         EXPECT_EQ(all.GetComponent<CarPathObject>()->distanceTravelledList, std::vector<int>{150});
         EXPECT_EQ(t.Child("Object", 2).gameObject().GetComponent<CarPathObject>()->carSpeed, 5.f);
       }},
      {"unknown kinds and short placement",
       R"json({ "roadLevel": 4, "InGameObject": [ { "Name": "Notice", "Option": [7] },
            { "Name": "CarPath", "Option": [5, 50, 0, 0, 0] }, { "Name": "Cart", "Transform": [10, 20, 30, 900] } ] })json",
       {"noticeKind 7 is unknown", "carType 5 is unknown", "Transform holds 4 values instead of 9"},
       [](const StageTest& t) {
         // An unknown number falls back to a valid kind instead of being stored as it is; carType
         // 5 below likewise becomes CarType_Car.
         EXPECT_EQ(t.First<NoticeObject>("Object")->noticeKind, NoticeKind::Notice_Left);
         auto* path = t.Child("Object", 1).gameObject().GetComponent<CarPathObject>();
         EXPECT_EQ(path->carType, CarType::CarType_Car);
         // The fifth option value counts the distances that follow, so 0 gives an empty list. The
         // previous case puts -3 and 2147483647 there, and both are reported as running short. The
         // large one matters because adding it to a list position in int would overflow.
         EXPECT_TRUE(path->distanceTravelledList.empty());
         const Transform& cart = t.Child("Object", 2);
         // Placement values are in tenths, so 10, 20, 30 become 1, 2, 3. The 900 begins a second
         // triple that is never completed and is dropped.
         ExpectNear(cart.localPosition(), Vec3(1, 2, 3), 1e-6f, "position from the whole triple");
         ExpectNear(cart.localScale(), Vec3(1), 1e-6f, "template scale");
       }},
      {"control characters in a name",
       R"json({ "roadLevel": 4, "InGameObject": [ { "Name": "Cart\u001b[2J\nforged\u007f" } ] })json",
       {"Cart\\x1b[2J\\x0aforged\\x7f"},
       [](const StageTest& t) { EXPECT_EQ(t.Group("Object").childCount(), 0); }},
      {"way points and leftovers",
       R"json({ "roadLevel": 4, "InGamePlane": [ { "Name": "4_A1" } ],
            "InGameObject": [ { "Name": "CarPath", "Option": [0, 50, 0, 0, 1, 150, 1, 2147483647, 0, 0, 4, 5] },
                              { "Name": "Cart", "Option": [10, 10, 10, 42] } ] })json",
       {"way-point edit of point 2147483647 outside", "an unfinished way-point edit is ignored",
        "InGameObject[1] Cart: 1 Option values are left over"},
       [](const StageTest& t) { EXPECT_EQ(t.Group("Object").childCount(), 2); }},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so a message from an earlier case cannot satisfy this one.
    LogCapture log;
    Build(c.text);
    for (const std::string& fragment : c.logged) EXPECT_TRUE(log.Contains(fragment)) << fragment;
    // Text from the description cannot clear the terminal or forge a log line.
    for (const std::string& line : log.Lines())
      EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](unsigned char b) { return b < 0x20 || b == 0x7f; }))
          << line;
    c.check(*this);
    // The stage is still handed over whole.
    EXPECT_TRUE(View()->setChild2AfterInitialize);
    EXPECT_TRUE(log.Contains("GameScene_4"));
    // The loader holds time at 0 while it builds, so 1 shows that it reached the end and released
    // the game.
    EXPECT_EQ(Time::timeScale(), 1.f);
  }
}

TEST_F(StageBadInputTest, EmptyOrMissingDescriptionsStillSetUpTheRunAndHandOutCarPaths) {
  // Stage 1 gets an empty file, while stage 2 has none at all, so only stage 2 is expected to log
  // a read failure.
  for (const int stage : {1, 2}) {
    SCOPED_TRACE(stage);
    LogCapture log;
    if (stage == 1) {
      WriteDescription("1", "");
    }
    SetStage(GameMode::GM_STAGE, stage);
    if (stage == 2) {
      EXPECT_TRUE(log.Contains("The file could not be read: Json/mapData/2"));
    }
    // Without a readable description not even the start piece is placed.
    EXPECT_EQ(Group("Plane").childCount(), 0);
    EXPECT_EQ(Group("Plane_RoadBuilding").childCount(), 0);
    EXPECT_TRUE(View()->setChild2AfterInitialize);
    EXPECT_TRUE(log.Contains("GameScene_4"));
  }
}

TEST_F(StageBadInputTest, WithoutGameRootTheLoaderStopsUnderTheLoadingCover) {
  // Destroyed at once and before SetStage, so the loader's search for the root already fails.
  DestroyImmediate(GameObject::Find("GameRoot"));
  LogCapture log;
  SetStage(GameMode::GM_STAGE, 1);
  EXPECT_TRUE(log.Contains("Cannot Find GameRoot!"));
  EXPECT_FALSE(log.Contains("GameScene_4"));
  // The loader stops before its closing steps, so the cover stays on top and time stays at 0; the
  // player never sees a half-built stage.
  EXPECT_TRUE(UIManager::Instance()->IsTopView("LoadingPopup"));
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_FALSE(View()->setChild2AfterInitialize);
}

TEST_F(StageBadInputTest, MissingGroupsAreMadeEmptyAndBrokenCarPathInfoIsRefused) {
  DestroyImmediate(GameObject::Find("Plane_RoadBuilding"));
  // The scratch folder is mounted over the fixtures, so this file replaces the car-path info of
  // stage 1. It has to be written before SetStage reads it.
  WriteResource(_scratch.path(), "Json/mapData/CarPath_1",
                R"json([ { "CenterDistanceList": [[0, 0], [50]], "LeftBlinkList": "x" },
                                                      7 ])json");
  LogCapture log;
  SetStage(GameMode::GM_STAGE, 1);
  // Checked through the pointer first, because Group returns a reference and needs the group to
  // exist.
  ASSERT_NE(_world->group("Plane_RoadBuilding"), nullptr);
  EXPECT_EQ(Group("Plane_RoadBuilding").childCount(), 0);
  // The replacement group is a bare object without the placer component, so it stays empty.
  EXPECT_TRUE(log.Contains("has no MapTool_Building"));
  EXPECT_TRUE(log.Contains("record 0 CenterDistanceList holds an entry that is not a pair"));
  EXPECT_TRUE(log.Contains("record 0 LeftBlinkList is not an array"));
  EXPECT_TRUE(log.Contains("record 1 is not an object"));
  // The readable part of the first record still arrives.
  auto* path = First<CarPathObject>("Object");
  // Of the two entries, [0, 0] is kept and [50] is dropped as half a pair; one bad entry does not
  // cost the whole list.
  EXPECT_EQ(path->centerDistanceList.size(), 1u);
  EXPECT_TRUE(path->leftBlinkIndex.empty());

  WriteResource(_scratch.path(), "Json/mapData/CarPath_1", "not json");
  LogCapture refused;
  // The stage is loaded a second time in the same world, and the car path is looked up again
  // afterwards instead of reusing the earlier pointer.
  SetStage(GameMode::GM_STAGE, 1);
  EXPECT_TRUE(refused.Contains("the car-path info is not a JSON array"));
  // Nothing from the refused file reaches the car path, so the flag stays unset.
  EXPECT_FALSE(First<CarPathObject>("Object")->isCheckBlockIndex);
}
