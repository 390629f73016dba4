/*
 * Lets a test play a whole run from a small JSON description and then read back what the run did
 * to the world around it. SetUp writes templates into a scratch folder, registers the component
 * types and installs the recorders; Start writes the stage description, builds the scene and
 * leaves the countdown. From there a test steps time, finishes missions or presses a screen's
 * button through Choose, and Result walks from the camera screen to the result screen. Progress,
 * screens, native calls, match requests and scene loads each end up in fields the test can
 * inspect.
 */
#pragma once
// A game scene of the stage fixtures built through the real stage loader, with a recording player
// record, recording screens for every view the run shows, a recording native side and silent audio.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/DataDirectory.h"
#include "engine/tween/TweenManager.h"
#include "game/data/MessagePopupType.h"
#include "game/data/MetaInfo.h"
#include "game/stage/GameView.h"
#include "game/ui/UIManager.h"
#include "tests/game/fakes/RunFakes.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/game/stage/StageFixture.h"
#include "tests/support/TempDir.h"

namespace holm::runtest {

// The player record as the run sees it: gold pays continues at the real prices.
class RecordingProgress : public RunProgress {
 public:
  int GetCarIndex() override { return 0; }
  std::optional<float> GetCarHeight(int carIndex) override { return carHeight; }
  void GetStageCoinItem(int stageNumber, int itemIndex) override { coins.push_back({stageNumber, itemIndex}); }
  void CheckAchievement(int type) override { achievementChecks.push_back(type); }
  void CheckLeaderboard(int type) override { leaderboardChecks.push_back(type); }
  int GetControlType() override { return controlType; }
  bool GetAudioEff() override { return true; }
  void SetAudioEff(bool isOn) override {}
  std::string GetPackageName() override { return "test.package"; }
  int GetItem(int index) override { return items; }
  // The decrement yields the old count, so the last item still returns true and leaves 0. The
  // check in front keeps the count from going negative.
  bool UseItem(int index) override { return items > 0 && items--; }
  int ContinueGold(int continueCount) override {
    // The index is held at the last entry, so every continue beyond the end of the price list
    // costs the last price.
    return MetaInfo::ContinueGoldList[std::min<size_t>(continueCount, MetaInfo::ContinueGoldList.size() - 1)];
  }
  bool ContinueGame(int continueCount) override {
    // Gold equal to the price is enough. A refused continue leaves the balance as it was.
    if (gold < ContinueGold(continueCount)) return false;
    gold -= ContinueGold(continueCount);
    return true;
  }
  int GetUserGold() override { return gold; }
  int GetStageStar(int stageNumber) override { return bestStars; }
  float GetLevel(int carIndex) override { return level; }
  void ClearStage(int stageNumber, int starCount) override {
    clears.push_back({stageNumber, starCount});
    // The payment is the same for any star count, so a test can predict the balance from
    // `stageGold` alone.
    gold += stageGold;
  }
  void ClearChallenge(int missionCount) override {
    challengeClears.push_back(missionCount);
    gold += missionCount;
  }
  void ClearMulti(bool isWin) override { multiClears.push_back(isWin); }
  void SetAddScore(int index, int count) override { scores.push_back({index, count}); }
  bool GetCanReviewPopup() override { return reviewDue; }
  void SetReview(bool isOk) override {
    reviewAnswers.push_back(isOk);
    // Either answer ends the request, so GetCanReviewPopup returns false until a test sets
    // `reviewDue` again.
    reviewDue = false;
  }
  bool SetFullAds(int pointType) override {
    fullAdsKinds.push_back(pointType);
    return false;
  }

  // Returned for whatever car index is asked; left empty, it tells the run that there is no stored
  // height.
  std::optional<float> carHeight;
  int controlType = 0;
  int gold = 0;
  int items = 0;
  int bestStars = 0;
  float level = 1.25f;
  int stageGold = 50;
  bool reviewDue = false;
  std::vector<std::pair<int, int>> clears;
  std::vector<int> challengeClears;
  std::vector<bool> multiClears;
  std::vector<std::pair<int, int>> scores;
  std::vector<bool> reviewAnswers;
  std::vector<int> fullAdsKinds;
  std::vector<std::pair<int, int>> coins;
  std::vector<int> achievementChecks, leaderboardChecks;
};

using test::ScriptedCamera;
using test::ScriptedControl;
using test::ScriptedPlayerCar;

// Every screen the run shows keeps what it was given.
class RecordingPopup : public ViewBase {
 public:
  // Only the latest options are kept, while the count goes up with each call, so a screen shown
  // twice can be told from one shown once.
  void Initialize(const Options& options) override {
    received = options;
    ++shownCount;
  }
  Options received;
  int shownCount = 0;
};
// Each screen needs a class of its own although the bodies are empty, because Popup finds a screen
// by its type.
class MultiStartPopup : public RecordingPopup {};
class CameraMovePopup : public RecordingPopup {};
class GameResultPopup : public RecordingPopup {};
class GamePausePopup : public RecordingPopup {};
class ShopPopup : public RecordingPopup {};
class MessagePopup : public RecordingPopup {};

// SetUp writes one template per name and uses the name as the component type too, so each entry
// must match a name registered there.
inline constexpr const char* kPopups[] = {"MultiStartPopup", "CameraMovePopup", "GameResultPopup",
                                          "GamePausePopup",  "ShopPopup",       "MessagePopup"};

// A description with one road piece, `remainCount` seconds and the given mission entries.
inline std::string Description(int remainCount, const std::string& missions) {
  // `missions` is pasted unquoted into a JSON array: it must be comma-separated objects, as
  // Missions makes them, or an empty string for a run without missions.
  return R"({ "roadLevel": 4, "remainCount": )" + std::to_string(remainCount) +
         R"(, "InGamePlane": [{ "Name": "4_A1", "Transform": [0, 0, 0, 0, 0, 0, 10, 10, 10], "Option": [] }],
  "InGameObject": [], "InGameMissionObject": [)" +
         missions + R"(],
  "InGamePlayer": [{ "Name": "PlayerCar", "Transform": [0, 0, 50, 0, 0, 0, 10, 10, 10], "Option": [] }] })";
}
// Entries stand 300 apart along z, so a count of 2 gives z 300 and 600. A count of 0 gives an
// empty string, which Description turns into an empty array.
inline std::string Missions(const char* name, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (i) out += ", ";
    out += R"({ "Name": ")" + std::string(name) + R"(", "Transform": [0, 0, )" + std::to_string(300 * (i + 1)) +
           R"(, 0, 0, 0, 10, 10, 10], "Option": [] })";
  }
  return out;
}

class RunFlowTest : public ::testing::Test {
 public:
  // Table tests start each row afresh with another SetUp.
  void SetUp() override {
    // SetUp can run again on the same fixture, so the previous world is dropped before its folder
    // is emptied, and the lists are cleared by hand because the members live on.
    _world.reset();
    loadedScenes.clear();
    matchRequests.clear();
    bridgeLog->clear();
    _scratch.Empty();
    std::filesystem::create_directories(_scratch.path() / "data");
    DataDirectory::SetOverride(_scratch.path() / "data");
    stagetest::RegisterStageTypes();
    RegisterUiComponents();
    RegisterAudioComponents();
    auto& registry = ComponentRegistry::Get();
    registry.Add<GameView>("GameView");
    test::RegisterRunFakes();
    registry.Add<MultiStartPopup>("MultiStartPopup");
    registry.Add<CameraMovePopup>("CameraMovePopup");
    registry.Add<GameResultPopup>("GameResultPopup");
    registry.Add<GamePausePopup>("GamePausePopup");
    registry.Add<ShopPopup>("ShopPopup");
    registry.Add<MessagePopup>("MessagePopup");
    // The run's texts come from the shipped table, read once for the whole suite.
    std::filesystem::create_directories(_scratch.path() / "Json");
    // copy_file reports an error when the target already exists, so this depends on the scratch
    // folder having been emptied above.
    std::filesystem::copy_file(std::filesystem::path(HOLM_SOURCE_DIR) / "assets/Json/textData.json",
                               _scratch.path() / "Json/textData.json");
    Write("Prefabs/Ingame/Player/PlayerCar",
          R"({ "layer": "Player", "components": [{ "type": "ScriptedPlayerCar" }] })");
    for (const char* popup : kPopups)
      Write(std::string("UI/Popup/") + popup,
            R"({ "layer": "UI", "components": [{ "type": ")" + std::string(popup) + R"(" }] })");
    // A new record for each SetUp brings gold, items and all lists back to their defaults. The run
    // uses this same object, so a test may set its fields before Start and read them afterwards.
    progress = std::make_shared<RecordingProgress>();
    RunProgress::Install(progress);
    _world = std::make_unique<stagetest::StageWorld>(_scratch.path());
    engine().AddSystem(&tweens);
    engine().AddSystem(&audio);
    // The path is logged before anything can fail. A scene without a template counts as built and
    // stays empty, so a test can check that the run moved to it; a template that exists but does
    // not load is a failure.
    engine().scenes().SetBuilder([this](const std::string& path, Scene& scene) {
      loadedScenes.push_back(path);
      if (!Template::Exists(path)) return true;
      std::shared_ptr<Template> source = Template::Load(path);
      return source && TemplateInstantiator::BuildScene(*source, scene);
    });
    AdaptManager::Instance()->SetBridge(std::make_unique<shelltest::RecordingBridge>(bridgeLog));
    // This handler keeps only the request type. A test that needs the payload installs its own
    // handler after SetUp.
    AdaptManager::Instance()->SetMatchRequestHandler(
        [this](SENDTYPE type, int, int, const std::string&) { matchRequests.push_back(type); });
    // These flags are static and outlive a test, so a value left by an earlier one would otherwise
    // carry over.
    MetaInfo::debugShowTime = false;
    MetaInfo::debugRecord = false;
  }
  void TearDown() override {
    // `_world` is declared before `tweens` and `audio`, so by default it would be destroyed after
    // them. Resetting it here lets the engine go while the systems added to it still exist.
    _world.reset();
    RunProgress::Install(nullptr);
    DataDirectory::SetOverride({});
  }

 private:
  template <typename Case, typename Body>
  void OnFreshRun(const Case& c, Body& body) {
    // The calls are virtual, so a derived fixture's own set-up runs for each case as well. A
    // failed ASSERT in the body returns only from the body, and TearDown still follows.
    SetUp();
    body(c);
    TearDown();
  }

 public:
  // Runs `body` once per case, each on a run set up afresh.
  template <typename Case, typename Body>
  void OnFreshRuns(std::initializer_list<Case> cases, Body body) {
    for (const Case& c : cases) OnFreshRun(c, body);
  }
  // For a named table: a C array does not convert to the initializer_list that the other overload
  // takes.
  template <typename Case, size_t N, typename Body>
  void OnFreshRuns(const Case (&cases)[N], Body body) {
    for (const Case& c : cases) OnFreshRun(c, body);
  }

  Engine& engine() { return _world->engine; }
  void Write(const std::string& path, const std::string& text) {
    stagetest::WriteResource(_scratch.path(), path, text);
  }

  // Builds the run and, past the countdown screen, starts play.
  GameView& Start(GameMode gm, int stageNumber, const std::string& description, Options options = {}) {
    // The first 13 characters of the stage path are replaced by the scratch folder's own prefix; a
    // shorter path would make substr throw. The file has to be there before the stage is set and
    // the first frame runs.
    Write("Json/mapData/" + GameScene::GetStageDataPath(gm, stageNumber).substr(13), description);
    _world->SetStage(gm, stageNumber, std::move(options));
    engine().Frame(1 / 60.f);
    // The countdown is left only while the run is still in its start phase, so a run that shows no
    // such screen, or has already moved on, is not touched.
    if (auto* countdown = Popup<MultiStartPopup>(); countdown && view().GetGamePhase() == GamePhase::GP_START)
      Choose<MultiStartPopup>("exit");
    return view();
  }
  // Dereferences without a check, so it is for use after Start has built the scene.
  GameView& view() { return *UIManager::Instance()->GetView<GameView>(); }
  template <typename T>
  T* Popup() {
    return UIManager::Instance()->GetView<T>();
  }
  // A screen's button: the screen hides itself, then calls back.
  template <typename T>
  void Choose(const std::string& callback) {
    T* popup = Popup<T>();
    ASSERT_NE(popup, nullptr) << "no screen for " << callback;
    // The options are copied before the screen is hidden, so the callback can still be invoked if
    // hiding destroys the screen that held them.
    const Options options = popup->received;
    UIManager::Instance()->Hide(popup->viewName());
    options.Invoke(callback);
  }
  // The result the run hands its result screen once the camera has circled.
  Options Result() {
    // This check does not stop the test: without a result screen the caller gets empty options.
    // Tests therefore pass the wrong answer as the fallback for "win", so that a missing result
    // fails too.
    EXPECT_NE(Popup<CameraMovePopup>(), nullptr) << "the run has not ended";
    Choose<CameraMovePopup>("exit");
    auto* result = Popup<GameResultPopup>();
    return result ? result->received : Options();
  }
  // Rounds to the nearest whole frame at 60 per second: 0.25 s is 15 frames, and 1.01 s is 60.6,
  // so 61.
  void RunSeconds(float seconds) { engine().RunFrames(static_cast<int>(seconds * 60.f + 0.5f), 1 / 60.f); }
  // A mission object is done: it leaves the group, goes, and reports.
  void ClearFirstMission() {
    // Needs at least one mission left in the group. The object leaves the group before it is
    // destroyed, and the view is told last, so the refresh already finds one mission fewer.
    Transform* missions = _world->group("MissionObject");
    Transform* done = missions->GetChild(0);
    done->SetParent(missions->parent(), true);
    DestroyImmediate(&done->gameObject());
    view().RefreshMission(false, true);
  }
  std::vector<std::string> AnalyticsLines() {
    // The file is read anew on each call. If no event has been written, opening fails, the loop
    // ends at once and the result is empty.
    std::ifstream in(_scratch.path() / "data" / FirebaseManager::kEventFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  test::TempDir _scratch;
  std::unique_ptr<stagetest::StageWorld> _world;
  TweenManager tweens;
  AudioSystem audio{std::make_unique<NullAudioBackend>()};
  std::shared_ptr<RecordingProgress> progress;
  // Shared with the bridge that is handed over in SetUp, which is why SetUp clears the list in
  // place instead of making a new one.
  shelltest::BridgeLog bridgeLog = std::make_shared<std::vector<shelltest::BridgeCall>>();
  std::vector<SENDTYPE> matchRequests;
  std::vector<std::string> loadedScenes;
};

}  // namespace holm::runtest

namespace holm::runtest {

// The run's view with the HUD tree it binds by name.
inline constexpr const char* kHudView = R"({ "layer": "UI", "components": [{ "type": "GameView", "_maxDepth": 20 }],
  "children": [
    { "name": "btnCameraControl", "components": [{ "type": "ScriptedCamera" }] },
    { "name": "imgFront", "children": [{ "name": "objFrontGuage1" }, { "name": "objFrontGuage2" }] },
    { "name": "pnlUi", "children": [
      { "name": "pnlBtns", "children": [
        { "name": "btnPause", "components": [{ "type": "Button" }] },
        { "name": "btnItem", "components": [{ "type": "Button" }] },
        { "name": "btnCamera", "components": [{ "type": "Button" }] } ] },
      { "name": "pnlParkingInfo", "components": [{ "type": "CanvasGroup" }], "children": [
        { "name": "pnlInfo1", "children": [{ "name": "lblDistance", "components": [{ "type": "Text" }] }] },
        { "name": "pnlInfo2", "children": [
          { "name": "lblDistance", "components": [{ "type": "Text" }] },
          { "name": "lblMission", "components": [{ "type": "Text" }] } ] },
        { "name": "pnlInfo3" }, { "name": "pnlInfo4" } ] },
      { "name": "btnBreakAccel", "components": [{ "type": "ScriptedControl" }] },
      { "name": "btnGear", "components": [{ "type": "ScriptedControl" }] },
      { "name": "btnHand", "components": [{ "type": "ScriptedControl" }] },
      { "name": "pnlTutorial", "children": [
        { "name": "imgTutoPointer" }, { "name": "btnEngine", "components": [{ "type": "Button" }] },
        { "name": "lblTutorial", "components": [{ "type": "Text" }] } ] },
      { "name": "imgSpeedBg", "children": [{ "name": "lblSpeed", "components": [{ "type": "Text" }] }] },
      { "name": "imgTimerBg", "children": [
        { "name": "lblTimer", "components": [{ "type": "Text" }] }, { "name": "imgParkingMode" } ] },
      { "name": "sldTimeGuage", "components": [{ "type": "RectTransform", "sizeDelta": [200, 20] }, { "type": "Slider" }],
        "children": [
          { "name": "imgStarBg1", "children": [{ "name": "imgStar" }] },
          { "name": "imgStarBg2", "children": [{ "name": "imgStar" }] },
          { "name": "imgStarBg3", "children": [{ "name": "imgStar" }] } ] } ] } ] })";

}  // namespace holm::runtest
