/*
 * Points the settings file at a local nginx and checks what the game does with the two servers
 * named there. For consent, a "Y" brings up the screen, and another answer, an error or a timeout
 * means no. For analytics, an event sent through the adapt manager must reach the endpoint as a
 * POST. Answers need both real time and frames, so the loops run a frame and then sleep a little.
 * Settings must be written and reopened before the manager under test is used.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "ShellFixture.h"
#include "engine/platform/Preferences.h"
#include "game/services/AdaptManager.h"
#include "game/services/GdprManager.h"
#include "tests/support/NginxServer.h"

using namespace holm;
using namespace holm::shelltest;

namespace {

// The servers the settings name: the consent check (a desktop has no network country, so the
// server decides) and the analytics endpoint.
class SettingsServers : public ShellTest {
 protected:
  void SetUp() override {
    if (!server.running()) GTEST_SKIP() << "nginx is not installed (scripts/setup installs it)";
    server.WriteFile("ip/eu", "Y");
    server.WriteFile("ip/other", "N");
    // The body starts with a yes, so a late answer that was still accepted would show up as a
    // screen.
    server.WriteFile("slow/ip", "Y" + std::string(300, ' '));
  }
  // Runs frames (answers arrive between them) until the check is over.
  void RunCheck(const std::string& url) {
    WriteDataFile("/settings.json", R"({"consent": {"checkIpUrl": ")" + url + "\"}}");
    Settings::Reopen();
    // Stored preferences are wiped before Init, so an answer kept from an earlier row cannot
    // decide this one.
    Preferences::Get().DeleteAll();
    AdaptManager::Instance();  // hands web answers to the main loop
    GdprManager* gdpr = GdprManager::Instance();
    gdpr->Init();
    // Init only starts the check. No frame has run yet, so it must still be open and the screen
    // not yet due.
    EXPECT_FALSE(gdpr->checkGdprOn());
    EXPECT_TRUE(gdpr->isGdprIpChecking);
    // 600 rounds of at least 5 ms leave three seconds or more. If the check is still open then,
    // the caller's first expectation fails.
    for (int i = 0; i < 600 && gdpr->isGdprIpChecking; ++i) {
      engine.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  test::NginxServer server;
};

TEST_F(SettingsServers, TheAnswerDecidesAndEveryFailureMeansNo) {
  struct Case {
    const char* name;
    std::string path;
    bool screen;
    bool timedOut;
  };
  // The yes comes first, so the rows after it also show that a new Init clears the flags a yes had
  // set.
  const Case cases[] = {
      {"in the EU", "/ip/eu", true, false},
      {"elsewhere", "/ip/other", false, false},
      {"missing", "/ip/none", false, false},
      {"slower than the timer", "/slow/ip", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunCheck(server.url(c.path));
    GdprManager* gdpr = GdprManager::Instance();
    EXPECT_FALSE(gdpr->isGdprIpChecking);
    EXPECT_EQ(gdpr->isGdprPopOn, c.screen);
    EXPECT_EQ(gdpr->isGDPROptionBtnOn, c.screen);
    // Tells the two kinds of no apart: a 404 ends the check itself, the slow server is cut off by
    // the timer.
    EXPECT_EQ(gdpr->isGdprIpCheckTimerEnd, c.timedOut);
    EXPECT_EQ(gdpr->getGdprCheckOn(), c.screen ? 1 : 0);
  }
}

TEST_F(SettingsServers, AServerThatIsDownMeansNo) {
  const std::string url = server.url("/ip/eu");
  server.Stop();
  RunCheck(url);
  EXPECT_FALSE(GdprManager::Instance()->isGdprPopOn);
  EXPECT_EQ(GdprManager::Instance()->getGdprCheckOn(), 0);
}

TEST_F(SettingsServers, AnalyticsLinesArePostedToTheEndpoint) {
  WriteDataFile("/settings.json", R"({"analytics": {"url": ")" + server.url("/collect") + "\"}}");
  Settings::Reopen();
  AdaptManager::Instance()->SendFirebaseEvent("StageEnter", {{"stage", "3"}});
  std::string posted;
  // The server writes its log in its own time, so the file is read again after each frame, for at
  // least two seconds, until the request shows up.
  for (int i = 0; i < 400 && posted.find("POST /collect") == std::string::npos; ++i) {
    engine.RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::ifstream in(server.collectLog());
    posted.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  EXPECT_NE(posted.find("POST /collect"), std::string::npos);
}

}  // namespace
