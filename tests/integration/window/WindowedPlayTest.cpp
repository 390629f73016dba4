// The real game in a real X11 window: a person's keys and mouse, sent through the X server, drive
// stage 1 to its goal, and closing the window ends the game cleanly with the progress saved. A
// plain start goes from the intro to the lobby, and from there into stage 1 by mouse and by keyboard.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "ChildProcess.h"
#include "XvfbDisplay.h"

namespace holm {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Places on the 1280 x 720 window, from its top left, of the controls the drive uses, and the
// colours that show their state there.
struct Spot {
  int x, y;
};
constexpr Spot kEngineButton{640, 300};
constexpr Spot kEngineButtonRing{640, 250};
constexpr Rgb kEngineRed{255, 77, 77};
constexpr Spot kLeverAtP{1225, 55};
constexpr Spot kLeverKnobAtP{1225, 53};
// The same knob once the window is 1600 x 600: the HUD shrinks to the height and sits in the middle.
constexpr Spot kLeverKnobAtPWide{1288, 44};
constexpr Spot kLeverAtD{1225, 255};
constexpr Spot kLeverKnobAtD{1225, 245};
constexpr Rgb kKnobYellow{255, 201, 60};
// The close button of the look-around panel after the goal.
constexpr Spot kLookAroundClose{1016, 660};
constexpr Rgb kCloseBlue{58, 160, 255};
// The lobby's opening START button (white once it has faded in) and the first stage button.
constexpr Spot kLobbyStart{640, 500};
constexpr Spot kLobbyStartFace{500, 470};
constexpr Rgb kWhite{255, 255, 255};
constexpr Spot kLobbyStage1{240, 520};
// The result's home button (beside its white icon), the lobby's garage button and the shop's close button.
constexpr Spot kResultExit{300, 570};
constexpr Rgb kExitRed{255, 77, 77};
constexpr Spot kLobbyGarage{1160, 668};
constexpr Spot kShopClose{1150, 42};
// The pause menu's exit and retry, the yes of the confirmation beside its advertisement, and the
// yes of the lobby's quit question.
constexpr Spot kPauseExit{450, 490};
constexpr Spot kPauseRetry{620, 490};
constexpr Spot kConfirmYes{1114, 491};
constexpr Spot kQuitYes{840, 491};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int StarsOfStage(const fs::path& dataDir, int stage) {
  const auto record = nlohmann::json::parse(ReadFile(dataDir / "Json" / "userInfo.json"), nullptr, false);
  const size_t at = static_cast<size_t>(stage - 1);
  if (!record.is_object() || !record.contains("starList") || !record["starList"].is_array() ||
      record["starList"].size() <= at || !record["starList"][at].is_number_integer())
    return 0;
  return record["starList"][at].get<int>();
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout,
             const std::function<void()>& meanwhile = {}) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    if (meanwhile) meanwhile();
    std::this_thread::sleep_for(200ms);
  }
  return done();
}

class WindowedPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (ChildProcess::FindInPath("Xvfb").empty() || ChildProcess::FindInPath("xdotool").empty())
      GTEST_SKIP() << "Xvfb and xdotool are needed for a real window";
    _scratch = fs::temp_directory_path() / ("holmtrace-window-" + std::to_string(getpid()));
    fs::remove_all(_scratch);
    fs::create_directories(_scratch);
    _display = XvfbDisplay::Start(1600, 900);
    ASSERT_TRUE(_display) << "Xvfb did not start";
  }

  void TearDown() override {
    if (!HasFailure() && !_scratch.empty()) fs::remove_all(_scratch);
  }

  void Xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    EXPECT_EQ(ChildProcess::Run(arguments, {{"DISPLAY", _display->name()}}), 0) << arguments[1];
  }
  void MoveTo(Spot spot) {
    Xdotool({"mousemove", "--window", std::to_string(_window), std::to_string(spot.x), std::to_string(spot.y)});
  }
  void Click(Spot spot) {
    MoveTo(spot);
    Xdotool({"click", "1"});
  }
  void Drag(Spot from, Spot to) {
    MoveTo(from);
    Xdotool({"mousedown", "1"});
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
      MoveTo({from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps});
      std::this_thread::sleep_for(30ms);
    }
    Xdotool({"mouseup", "1"});
  }
  bool Shows(Spot spot, Rgb colour) {
    constexpr int kTolerance = 16;
    const std::optional<Rgb> seen = _display->PixelAt(_window, spot.x, spot.y);
    return seen && std::abs(seen->r - colour.r) <= kTolerance && std::abs(seen->g - colour.g) <= kTolerance &&
           std::abs(seen->b - colour.b) <= kTolerance;
  }
  std::string Log() const { return ReadFile(_scratch / "holmtrace.log"); }
  // The game in a window of the display, with these arguments after the executable, logging to Log().
  std::optional<ChildProcess> StartGame(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), HOLMTRACE_EXE);
    return ChildProcess::Start(arguments,
                               {{"DISPLAY", _display->name()}, {"SDL_VIDEODRIVER", "x11"}, {"LC_ALL", "en_US.UTF-8"}},
                               _scratch / "holmtrace.log");
  }
  size_t CountInLog(const std::string& line) const {
    const std::string log = Log();
    size_t count = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
    return count;
  }
  // From the engine off to the look-around panel at the goal: engine on in D, then the throttle.
  void DriveStage1ToTheGoal() {
    ASSERT_NO_FATAL_FAILURE(StartTheEngineInDrive());
    Xdotool({"keydown", "w"});
    const bool atGoal = WaitFor([&] { return Shows(kLookAroundClose, kCloseBlue); }, 30s);
    Xdotool({"keyup", "w"});
    ASSERT_TRUE(atGoal) << "holding W did not drive the car to the goal\n" << Log();
  }

  std::optional<ChildProcess> LaunchStage(const fs::path& dataDir, int stage) {
    std::optional<ChildProcess> game =
        StartGame({"--stage", std::to_string(stage), "--data-dir", dataDir.string(), "--seed", "11"});
    if (game) _window = _display->WaitForWindow("Holmtrace", 15s);
    return game;
  }

  // With the brake held the engine button comes up; a click starts the engine and the lever is
  // dragged to D. Without a window manager the keyboard follows the mouse into the window.
  void StartTheEngineInDrive() {
    MoveTo({640, 360});
    Xdotool({"keydown", "s"});
    ASSERT_TRUE(WaitFor([&] { return Shows(kEngineButtonRing, kEngineRed); }, 20s))
        << "holding S did not bring up the engine button\n"
        << Log();
    Click(kEngineButton);
    ASSERT_TRUE(WaitFor([&] { return !Shows(kEngineButtonRing, kEngineRed); }, 10s)) << "the click missed the button";
    EXPECT_TRUE(WaitFor([&] { return Shows(kLeverKnobAtD, kKnobYellow); }, 10s, [&] { Drag(kLeverAtP, kLeverAtD); }))
        << "dragging the lever did not put it in D";
    Xdotool({"keyup", "s"});
  }

  // Past the first stage a run starts with the engine running in D: waits for it and the countdown,
  // with the keyboard's focus in the window.
  void AwaitTheCountdownInDrive() {
    ASSERT_TRUE(WaitFor([&] { return Shows(kLeverKnobAtD, kKnobYellow); }, 25s)) << "the lever is not in D";
    std::this_thread::sleep_for(4s);
    MoveTo({640, 360});
  }

  // With W held: waits for the run to end, lets go, closes the look-around and expects the stage's
  // win saved, then closes the window.
  void EndTheWonRun(ChildProcess& game, const fs::path& dataDir, int stage, std::chrono::seconds within) {
    const bool ended = WaitFor([&] { return Shows(kLookAroundClose, kCloseBlue); }, within);
    Xdotool({"keyup", "w"});
    ASSERT_TRUE(ended) << "the run did not end\n" << Log();
    Click(kLookAroundClose);
    EXPECT_TRUE(WaitFor([&] { return StarsOfStage(dataDir, stage) > 0; }, 10s)) << "no win was saved\n" << Log();
    ASSERT_TRUE(_display->RequestClose(_window));
    EXPECT_TRUE(game.Wait(10s));
  }

  fs::path _scratch;
  std::unique_ptr<XvfbDisplay> _display;
  unsigned long _window = 0;
};

TEST_F(WindowedPlayTest, KeysAndMouseDriveStage1ToItsGoalAndClosingTheWindowSaves) {
  const fs::path dataDir = _scratch / "data";
  std::optional<ChildProcess> game = LaunchStage(dataDir, 1);
  ASSERT_TRUE(game);
  ASSERT_NE(_window, 0u) << "no window titled Holmtrace\n" << Log();
  const std::optional<WindowSize> size = _display->SizeOf(_window);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 1280);
  EXPECT_EQ(size->height, 720);
  // The window is shown before the game gives it its icon.
  EXPECT_TRUE(WaitFor([&] { return _display->HasIcon(_window); }, 5s));
  ASSERT_TRUE(WaitFor([&] { return Log().find("GameScene_4") != std::string::npos; }, 15s)) << Log();

  // A window made wider keeps the whole HUD in view; back at its first size it is as it was.
  ASSERT_TRUE(WaitFor([&] { return Shows(kLeverKnobAtP, kKnobYellow); }, 10s)) << "no gear lever in the HUD";
  _display->Resize(_window, {1600, 600});
  EXPECT_TRUE(WaitFor([&] { return Shows(kLeverKnobAtPWide, kKnobYellow); }, 5s))
      << "the HUD did not follow the wider window";
  _display->Resize(_window, {1280, 720});
  ASSERT_TRUE(WaitFor([&] { return Shows(kLeverKnobAtP, kKnobYellow); }, 5s));

  ASSERT_NO_FATAL_FAILURE(DriveStage1ToTheGoal());
  Click(kLookAroundClose);
  EXPECT_TRUE(WaitFor([&] { return StarsOfStage(dataDir, 1) > 0; }, 10s)) << "the clear was not saved\n" << Log();

  ASSERT_TRUE(_display->RequestClose(_window));
  const std::optional<int> exitCode = game->Wait(10s);
  ASSERT_TRUE(exitCode) << "the game did not end when its window was closed\n" << Log();
  EXPECT_EQ(*exitCode, 0) << Log();
  const std::string log = Log();
  EXPECT_NE(log.find("Windowed run finished"), std::string::npos) << log;
  EXPECT_EQ(log.find("running headless instead"), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(dataDir / "prefs.json"));
  EXPECT_GT(StarsOfStage(dataDir, 1), 0);
}

// Stage 5 by keys alone: the accelerator held and one 0.4 s tap on the right arrow move the car
// over a lane, past both slow cars, to a win. The notice popup on the way freezes play while the
// accelerator stays held.
TEST_F(WindowedPlayTest, KeysAloneWinStage5WithOneTapIntoTheNextLane) {
  const fs::path dataDir = _scratch / "data";
  std::optional<ChildProcess> game = LaunchStage(dataDir, 5);
  ASSERT_TRUE(game);
  ASSERT_NE(_window, 0u) << Log();
  ASSERT_NO_FATAL_FAILURE(AwaitTheCountdownInDrive());
  Xdotool({"keydown", "w"});
  std::this_thread::sleep_for(7s);  // past the popup, at about 45 km/h
  Xdotool({"keydown", "Right"});
  std::this_thread::sleep_for(400ms);
  Xdotool({"keyup", "Right"});
  EndTheWonRun(*game, dataDir, 5, 40s);
}

// Stage 3 by keys alone, on the light's own clock: it turns yellow as the car passes its marker
// 60 m before it, red 2 s later for 4 s, then green for 6 s. A short pull on the accelerator and a
// long coast bring the car to the light as it turns green again; the accelerator then takes it to
// the goal. The notice popup on the way freezes play for about 2 s.
TEST_F(WindowedPlayTest, KeysAloneWinStage3ByCoastingUpToTheLightAsItTurnsGreen) {
  const fs::path dataDir = _scratch / "data";
  std::optional<ChildProcess> game = LaunchStage(dataDir, 3);
  ASSERT_TRUE(game);
  ASSERT_NE(_window, 0u) << Log();
  ASSERT_NO_FATAL_FAILURE(AwaitTheCountdownInDrive());
  Xdotool({"keydown", "w"});
  std::this_thread::sleep_for(2s);
  Xdotool({"keyup", "w"});
  std::this_thread::sleep_for(13s);
  Xdotool({"keydown", "w"});
  EndTheWonRun(*game, dataDir, 3, 30s);
}

TEST_F(WindowedPlayTest, ASecondCopyOnTheSameDataDirectorySaysOnScreenThatTheGameIsRunningAndCloses) {
  const fs::path dataDir = _scratch / "data";
  const fs::path firstLog = _scratch / "first.log";
  std::optional<ChildProcess> first = ChildProcess::Start(
      {HOLMTRACE_EXE, "--headless", "--frames", "2000000000", "--data-dir", dataDir.string()}, {}, firstLog);
  ASSERT_TRUE(first);
  ASSERT_TRUE(WaitFor([&] { return ReadFile(firstLog).find("Headless run:") != std::string::npos; }, 10s))
      << ReadFile(firstLog);

  std::optional<ChildProcess> second =
      ChildProcess::Start({HOLMTRACE_EXE, "--data-dir", dataDir.string()},
                          {{"DISPLAY", _display->name()}, {"SDL_VIDEODRIVER", "x11"}}, _scratch / "holmtrace.log");
  ASSERT_TRUE(second);
  _window = _display->WaitForWindow("Already running", 10s);
  ASSERT_NE(_window, 0u) << "no message on screen\n" << Log();
  EXPECT_EQ(_display->WaitForWindow("Holmtrace", 0ms), 0u) << "the second copy opened a game window";
  ASSERT_TRUE(_display->RequestClose(_window));
  const std::optional<int> exitCode = second->Wait(10s);
  ASSERT_TRUE(exitCode) << "the second copy did not end when its message was closed\n" << Log();
  EXPECT_EQ(*exitCode, 3) << Log();
  EXPECT_NE(Log().find("Another copy of the game is already running"), std::string::npos) << Log();
}

TEST_F(WindowedPlayTest, APlainStartGoesThroughTheLobbyIntoStage1ByMouseAndByKeyboard) {
  const fs::path dataDir = _scratch / "data";
  for (const bool byMouse : {true, false}) {
    SCOPED_TRACE(byMouse ? "mouse" : "keyboard");
    std::optional<ChildProcess> game = StartGame({"--data-dir", dataDir.string(), "--seed", "11"});
    ASSERT_TRUE(game);
    _window = _display->WaitForWindow("Holmtrace", 15s);
    ASSERT_NE(_window, 0u) << Log();
    ASSERT_TRUE(WaitFor([&] { return Log().find("Scene/Main loaded") != std::string::npos; }, 20s))
        << "the intro did not lead to the lobby\n"
        << Log();
    ASSERT_TRUE(WaitFor([&] { return Shows(kLobbyStartFace, kWhite); }, 10s)) << "no START on the opening";
    MoveTo({640, 360});
    if (byMouse) {
      Click(kLobbyStart);
    } else {
      Xdotool({"key", "Return"});
    }
    ASSERT_TRUE(WaitFor([&] { return !Shows(kLobbyStartFace, kWhite); }, 5s)) << "the opening stayed";
    // The opening fades for a second before the stage list takes presses.
    std::this_thread::sleep_for(1500ms);
    if (byMouse) {
      Click(kLobbyStage1);
    } else {
      Xdotool({"key", "Return"});
    }
    EXPECT_TRUE(WaitFor([&] { return Log().find("Stage Start : 1") != std::string::npos; }, 5s)) << Log();
    EXPECT_TRUE(WaitFor([&] { return Log().find("GameScene_4") != std::string::npos; }, 15s))
        << "stage 1 did not load\n"
        << Log();
    ASSERT_TRUE(_display->RequestClose(_window));
    const std::optional<int> exitCode = game->Wait(10s);
    ASSERT_TRUE(exitCode) << Log();
    EXPECT_EQ(*exitCode, 0) << Log();
  }
}

TEST_F(WindowedPlayTest, ANewcomerGoesFromTheIntroThroughAWonStageBackToTheLobbyAndIntoTheGarage) {
  const fs::path dataDir = _scratch / "data";
  std::optional<ChildProcess> game = StartGame({"--data-dir", dataDir.string(), "--seed", "11"});
  ASSERT_TRUE(game);
  _window = _display->WaitForWindow("Holmtrace", 15s);
  ASSERT_NE(_window, 0u) << Log();
  ASSERT_TRUE(WaitFor([&] { return Shows(kLobbyStartFace, kWhite); }, 25s)) << "no opening in the lobby\n" << Log();
  Click(kLobbyStart);
  ASSERT_TRUE(WaitFor([&] { return !Shows(kLobbyStartFace, kWhite); }, 5s)) << "the opening stayed";
  std::this_thread::sleep_for(1500ms);
  Click(kLobbyStage1);
  ASSERT_TRUE(WaitFor([&] { return Log().find("GameScene_4") != std::string::npos; }, 15s)) << Log();
  ASSERT_NO_FATAL_FAILURE(DriveStage1ToTheGoal());
  Click(kLookAroundClose);
  // The camera circles the car first.
  ASSERT_TRUE(WaitFor([&] { return Shows(kResultExit, kExitRed); }, 20s)) << "no result after the goal\n" << Log();
  EXPECT_GT(StarsOfStage(dataDir, 1), 0) << "the clear is saved before the result shows";
  // The stars land before the buttons take presses.
  std::this_thread::sleep_for(1500ms);
  Click(kResultExit);
  ASSERT_TRUE(WaitFor([&] { return CountInLog("Scene/Main loaded") == 2; }, 15s)) << "exit did not lead back\n"
                                                                                  << Log();
  std::this_thread::sleep_for(1500ms);
  EXPECT_FALSE(Shows(kLobbyStartFace, kWhite)) << "the opening shows once per run";
  EXPECT_TRUE(WaitFor([&] { return Shows(kShopClose, kExitRed); }, 10s, [&] { Click(kLobbyGarage); }))
      << "the garage did not open\n"
      << Log();
  Click(kShopClose);
  EXPECT_TRUE(WaitFor([&] { return !Shows(kShopClose, kExitRed); }, 5s)) << "the shop did not close";
  ASSERT_TRUE(_display->RequestClose(_window));
  const std::optional<int> exitCode = game->Wait(10s);
  ASSERT_TRUE(exitCode) << Log();
  EXPECT_EQ(*exitCode, 0) << Log();
}

TEST_F(WindowedPlayTest, EscapePausesARunRetryRestartsItAndEscapeInTheLobbyAsksBeforeQuitting) {
  std::optional<ChildProcess> game = StartGame({"--data-dir", (_scratch / "data").string(), "--stage", "1"});
  ASSERT_TRUE(game);
  _window = _display->WaitForWindow("Holmtrace", 15s);
  ASSERT_NE(_window, 0u) << Log();
  const std::string loadedRun = "Scene/Game loaded";
  ASSERT_TRUE(WaitFor([&] { return CountInLog(loadedRun) == 1; }, 20s)) << Log();
  std::this_thread::sleep_for(4s);  // the countdown
  MoveTo({640, 360});
  Xdotool({"key", "Escape"});
  std::this_thread::sleep_for(800ms);
  Click(kPauseRetry);
  std::this_thread::sleep_for(800ms);
  Click(kConfirmYes);
  ASSERT_TRUE(WaitFor([&] { return CountInLog(loadedRun) == 2; }, 15s)) << "retry did not restart the run\n" << Log();

  std::this_thread::sleep_for(4s);
  Xdotool({"key", "Escape"});
  std::this_thread::sleep_for(800ms);
  Click(kPauseExit);
  std::this_thread::sleep_for(800ms);
  Click(kConfirmYes);
  ASSERT_TRUE(WaitFor([&] { return Log().find("Scene/Main loaded") != std::string::npos; }, 15s))
      << "exit did not lead to the lobby\n"
      << Log();
  std::this_thread::sleep_for(1500ms);
  Xdotool({"key", "Escape"});
  std::this_thread::sleep_for(800ms);
  EXPECT_FALSE(game->Wait(0ms)) << "the back key only asks";
  Click(kQuitYes);
  const std::optional<int> exitCode = game->Wait(10s);
  ASSERT_TRUE(exitCode) << "yes did not end the game\n" << Log();
  EXPECT_EQ(*exitCode, 0) << Log();
}

}  // namespace
}  // namespace holm
