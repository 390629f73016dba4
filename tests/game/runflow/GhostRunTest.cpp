// A two-player run's ghost: placed beside the car, stepped once per clock tick, fed by the
// opponent's windows, and the run's own drive sent or recorded.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Settings.h"
#include "game/data/RecordCar.h"
#include "game/match/GPGSMultiManager.h"
#include "game/match/MatchdClient.h"
#include "tests/game/match/MatchSide.h"
#include "tests/game/runflow/RunFlowFixture.h"
#include "tests/support/MatchdProcess.h"

namespace holm::runtest {
namespace {

const std::string kRace = Description(60, Missions("GoalMObject", 1));

class GhostRunTest : public RunFlowTest {
 public:
  void SetUp() override {
    RunFlowTest::SetUp();
    Write("Prefabs/InGame/Player/Ghost", R"({ "layer": "Ghost", "components": [{ "type": "GhostObject" }] })");
    for (const char* car : MetaInfo::playerCarList)
      Write(std::string("Prefabs/InGame/Object/") + car,
            R"({ "children": [{ "name": "Body" }, { "name": "Shadow" }] })");
    AdaptManager::Instance()->SetMatchRequestHandler([this](SENDTYPE type, int, int, const std::string& data) {
      if (type == SENDTYPE::GAME_CROSSDATA) sent.push_back(data);
    });
  }
  void TearDown() override {
    MetaInfo::debugRecord = false;
    RunFlowTest::TearDown();
  }
  Transform& car() { return *_world->group("Player")->GetChild(0); }
  GhostObject& ghost() {
    GhostObject* ghost = view().ghost().ghost();
    EXPECT_NE(ghost, nullptr);
    return *ghost;
  }
  // A drive along +z, one unit per sample (its sample 0 becomes the car's start).
  static RecordCar Straight(int samples) {
    RecordCar record;
    for (int i = 0; i < samples; ++i) record.SetData(Vec3(0, 0, i), Vec3(0), i);
    return record;
  }

  std::vector<std::string> sent;
};

TEST_F(GhostRunTest, AComputerGhostDrivesItsRecordAndWinsWhenItClearsFirst) {
  progress->ghostDrive = Straight(12);
  progress->ghostDrive.carIndex = 2;
  progress->ghostDrive.gameClearFrame = 8;
  GameView& run = Start(GameMode::GM_MULTI, 4, kRace);
  ASSERT_EQ(run.GetGamePhase(), GamePhase::GP_PLAYING);
  EXPECT_EQ(ghost().carIndex, 2);
  EXPECT_EQ(ghost().transform().position(), car().position()) << "placed on the car";
  EXPECT_EQ(ghost().carObject->transform().Find("Shadow"), nullptr) << "the ghost casts no shadow";

  RunSeconds(1.01f);
  EXPECT_NEAR(ghost().transform().position().z, 4, 0.35f) << "one sample per 0.25 s";
  EXPECT_EQ(run.GetGamePhase(), GamePhase::GP_PLAYING);
  RunSeconds(1.25f);
  ASSERT_EQ(run.GetGamePhase(), GamePhase::GP_GAMEEND) << "the ghost reached its clear sample";
  EXPECT_FALSE(Result().Get<bool>("win", true));
  // Only the end goes out (the match manager has no room then): a loss by the crash rule.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(RecordCar::Decode(sent[0])->gameOverFrame, 0);
}

TEST_F(GhostRunTest, AGhostThatWentOutLosesTheRaceForIt) {
  progress->ghostDrive = Straight(3);
  progress->ghostDrive.gameOverFrame = 2;
  GameView& run = Start(GameMode::GM_MULTI, 4, kRace);
  RunSeconds(0.8f);
  ASSERT_EQ(run.GetGamePhase(), GamePhase::GP_GAMEEND);
  EXPECT_TRUE(Result().Get<bool>("win", false));
  EXPECT_EQ(progress->multiClears, std::vector<bool>{true});
}

TEST_F(GhostRunTest, ARealOpponentGetsTheLastFiveSamplesEveryTickAndTheEnd) {
  GameView& run = Start(GameMode::GM_MULTI, 4, kRace, Options().Set("isRealMulti", true));
  // Play began with tick 0 at the start; tick k then finds the car where step k - 1 put it.
  for (int step = 0; step < 7; ++step) {
    car().SetPosition(Vec3(0, 0, 100 + step));
    RunSeconds(0.25f);
  }
  ASSERT_GE(sent.size(), 7u);
  const std::optional<RecordCar> window = RecordCar::Decode(sent[6]);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->length, 2) << "the first sample's number";
  ASSERT_EQ(window->listPosition.size(), RunGhost::kSendWindow);
  EXPECT_NEAR(window->listPosition.back().z, 105, 1e-3f) << "sample 6";
  EXPECT_EQ(window->gameClearFrame, -1);

  ClearFirstMission();
  ASSERT_EQ(run.GetGamePhase(), GamePhase::GP_GAMEEND);
  const std::optional<RecordCar> last = RecordCar::Decode(sent.back());
  ASSERT_TRUE(last);
  EXPECT_EQ(last->gameClearFrame, last->length + static_cast<int>(last->listPosition.size()) - 1)
      << "the clear is the last sample sent";
  EXPECT_TRUE(Result().Get<bool>("win", false));
}

TEST_F(GhostRunTest, TheOpponentsWindowsMoveItsGhostAndItsClearEndsTheRace) {
  GameView& run = Start(GameMode::GM_MULTI, 4, kRace, Options().Set("isRealMulti", true));
  EXPECT_EQ(ghost().carIndex, 0);
  RecordCar window;
  window.length = 2;
  window.listPosition = {Vec3(0, 0, 20), Vec3(0, 0, 21)};
  window.listEulerAngles = {Vec3(0, 10, 0), Vec3(0, 20, 0)};
  run.RecvGhostData(window.Encode(false));
  for (const char* hostile : {"", "{\"length\":-5}", "{\"listPosition\":[{\"x\":1}]}", "[]"})
    run.RecvGhostData(hostile);
  const RecordCar& drive = ghost().GetRecordCar();
  ASSERT_EQ(drive.listPosition.size(), 4u) << "sample 0 is the start, sample 1 bridged";
  EXPECT_NEAR(drive.listPosition[3].z, 21, 1e-3f);

  RunSeconds(1.0f);
  EXPECT_NEAR(ghost().transform().position().z, 21, 1e-3f) << "a live ghost follows the last sample";
  EXPECT_NEAR(ghost().transform().eulerAngles().y, 20, 0.01f);

  window.length = 4;
  window.gameClearFrame = 5;
  run.RecvGhostData(window.Encode(false));
  RunSeconds(1.0f);
  ASSERT_EQ(run.GetGamePhase(), GamePhase::GP_GAMEEND);
  EXPECT_FALSE(Result().Get<bool>("win", true));
}

TEST_F(GhostRunTest, TheRecordingModeWritesTheOwnDriveWithItsEnd) {
  MetaInfo::debugRecord = true;
  GameView& run = Start(GameMode::GM_MULTI, 9, kRace);
  for (int step = 0; step < 4; ++step) {
    car().SetPosition(Vec3(0, 0, 10 * step));
    RunSeconds(0.25f);
  }
  run.AddCrashCount(Vec3(0));
  ASSERT_EQ(progress->writtenDrives.size(), 1u);
  const RecordCar& drive = progress->writtenDrives[0];
  EXPECT_EQ(drive.carIndex, 0);
  ASSERT_EQ(drive.listPosition.size(), 5u);
  EXPECT_NEAR(drive.listPosition[4].z, 30, 1e-3f) << "sample 4, after step 3";
  EXPECT_EQ(drive.gameOverFrame, static_cast<int>(drive.listPosition.size()));
  EXPECT_EQ(drive.gameClearFrame, -1);
}

TEST_F(GhostRunTest, TheMatchManagerHandsTheRunItsOpponentsDriveAndLeaving) {
  GameView& run = Start(GameMode::GM_MULTI, 4, kRace, Options().Set("isRealMulti", true));
  GPGSMultiManager::Install();
  RecordCar window;
  window.length = 1;
  window.listPosition = {Vec3(0, 0, 33)};
  window.listEulerAngles = {Vec3(0)};
  AdaptManager::Instance()->AdaptReceiveString("16|" + window.Encode(false));
  ASSERT_EQ(ghost().GetRecordCar().listPosition.size(), 2u);
  EXPECT_NEAR(ghost().GetRecordCar().listPosition[1].z, 33, 1e-3f);

  AdaptManager::Instance()->Receive(RECVTYPE::GAME_ENEMYDISCONNECT);
  ASSERT_EQ(run.GetGamePhase(), GamePhase::GP_GAMEEND);
  EXPECT_TRUE(Result().Get<bool>("win", false)) << "the opponent left: a win";
}

// The run's ghost data through the whole way: the game's match manager on a real matchd, and an
// opponent on its own connection whose windows and whose view of this car are checked tick by tick.
TEST_F(GhostRunTest, ALiveOpponentsGhostFollowsItWithinATickAndSeesThisCarSo) {
  test::MatchdProcess server;
  ASSERT_TRUE(server.running());
  std::ofstream(_scratch.path() / "data" / "settings.json") << R"({"match": {"port": )" << server.port() << "}}";
  Settings::Reopen();
  GameView& run = Start(GameMode::GM_MULTI, 4, kRace, Options().Set("isRealMulti", true));
  MatchdClient opponentLink("127.0.0.1", server.port());
  test::MatchSide opponent(opponentLink, "us", "opp");
  opponent.drawsMap = false;
  auto realFrames = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      engine().Frame(1 / 60.f);
      opponentLink.Poll();
      opponent.protocol.Advance(1 / 60.f);
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
  };
  // The opponent asks first, so it is the first connector; it never draws a map: the race is on.
  opponent.protocol.startQuickGame();
  realFrames(10);
  GPGSMultiManager::Install();
  GPGSMultiManager::Instance()->protocol().startQuickGame();
  realFrames(30);
  ASSERT_EQ(opponent.Count(RECVTYPE::GAME_MATCHREADY), 1) << server.Log();

  // This car drives on; each tick's window reaches the opponent with the car's place of that tick.
  for (int step = 0; step < 8; ++step) {
    car().SetPosition(Vec3(0, 0, 200 + 2 * step));
    RecordCar window;
    window.length = run.ghost().ghostFrame();
    window.listPosition = {Vec3(5, 0, 300 + 2 * step)};
    window.listEulerAngles = {Vec3(0)};
    opponent.protocol.Receive(SENDTYPE::GAME_CROSSDATA, 0, 0, window.Encode(false));
    realFrames(15);
  }
  const std::vector<std::string> windows = opponent.TextsOf(RECVTYPE::GAME_CROSSDATA);
  ASSERT_GE(windows.size(), 8u);
  const std::optional<RecordCar> last = RecordCar::Decode(windows.back().substr(3));
  ASSERT_TRUE(last);
  EXPECT_NEAR(last->listPosition.back().z, car().position().z, 2.01f) << "at most one tick behind";
  // And the opponent's ghost here stands where the opponent's last window put it, give or take a tick.
  EXPECT_NEAR(ghost().transform().position().z, 314, 2.01f);
  EXPECT_NEAR(ghost().transform().position().x, 5, 1e-3f);
}

}  // namespace
}  // namespace holm::runtest
