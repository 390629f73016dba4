/*
 * Tests the exchange with the device side in both directions. Outgoing requests pass through
 * AdaptManager to the bridge, to the match handler or to the ad manager; incoming messages are
 * parsed by AdaptManager and change MainManager's fields. Around that, the tests check the
 * language and country taken from the locale, the analytics file and the consent screen. Managers
 * belong to the running engine, so cases that need new ones build their own Engine inside the
 * loop.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "ShellFixture.h"
#include "engine/ui/FontLibrary.h"
#include "game/progress/MainManager.h"
#include "game/services/AdaptManager.h"
#include "game/services/DesktopNativeBridge.h"
#include "game/services/GdprManager.h"

using namespace holm;
using namespace holm::shelltest;

namespace {

int Type(SENDTYPE type) { return static_cast<int>(type); }

TEST(DesktopNativeBridge, LanguageFromTheLocale) {
  struct Case {
    Locale locale;
    LANGUAGE expected;
  };
  // For Chinese the country decides: TW and HK choose ZH_TW, CN and no country choose ZH_CH. Both
  // id and in give IN, and a language without an entry of its own, such as sv, or none at all
  // falls back to EN.
  const Case cases[] = {
      {{"ko", "KR"}, LANGUAGE::KO},    {{"de", "AT"}, LANGUAGE::DE},    {{"zh", "TW"}, LANGUAGE::ZH_TW},
      {{"zh", "HK"}, LANGUAGE::ZH_TW}, {{"zh", "CN"}, LANGUAGE::ZH_CH}, {{"zh", ""}, LANGUAGE::ZH_CH},
      {{"pt", "PT"}, LANGUAGE::PT},    {{"id", "ID"}, LANGUAGE::IN},    {{"in", ""}, LANGUAGE::IN},
      {{"hi", "IN"}, LANGUAGE::HI},    {{"sv", "SE"}, LANGUAGE::EN},    {{"", ""}, LANGUAGE::EN},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DesktopNativeBridge::LanguageFor(c.locale), c.expected) << c.locale.language << "_" << c.locale.country;
}

class Services : public ShellTest {};

TEST_F(Services, DesktopSideAnswersNameVersionLanguageAndCountry) {
  AdaptManager::Instance()->SetBridge(std::make_unique<DesktopNativeBridge>(Locale{"de", "AT"}));
  MainManager* main = MainManager::Instance();
  EXPECT_EQ(main->language, LANGUAGE::KO);  // answers arrive on the main loop
  engine.RunFrames(1);
  EXPECT_EQ(main->appName, "Holmtrace");
  EXPECT_EQ(main->appVersion, "1.0.0");
  EXPECT_EQ(main->language, LANGUAGE::DE);
  EXPECT_EQ(main->nation, "at");
}

TEST_F(Services, TheGamesLanguageChoosesTheHanFormsOfEveryText) {
  ui::FontLibrary& fonts = ui::FontLibrary::Get();
  // The font library is not part of the fixture, so its language is saved here and put back at the
  // end.
  const std::string before = fonts.defaultLanguage();
  AdaptManager::Instance()->SetBridge(std::make_unique<DesktopNativeBridge>(Locale{"zh", "TW"}));
  MainManager* main = MainManager::Instance();
  engine.RunFrames(1);
  ASSERT_EQ(main->language, LANGUAGE::ZH_TW);
  EXPECT_EQ(fonts.defaultLanguage(), "zh_TW");
  // The player's choice outranks the device's.
  main->SetChosenLanguage(static_cast<int>(LANGUAGE::JA));
  EXPECT_EQ(fonts.defaultLanguage(), "ja");
  main->SetChosenLanguage(HardWareInfo::kDeviceLanguage);
  EXPECT_EQ(fonts.defaultLanguage(), "zh_TW");
  fonts.SetDefaultLanguage(before);
}

TEST_F(Services, DesktopSideSendsNoCountryItDoesNotKnow) {
  // 419 is a region number, not a country, so like the empty text it leaves nation empty.
  for (const char* country : {"", "419"}) {
    Engine caseEngine;
    AdaptManager::Instance()->SetBridge(std::make_unique<DesktopNativeBridge>(Locale{"es", country}));
    MainManager* main = MainManager::Instance();
    caseEngine.RunFrames(1);
    EXPECT_EQ(main->language, LANGUAGE::ES);
    EXPECT_EQ(main->nation, "") << country;
  }
}

TEST_F(Services, TextMessagesFromTheNativeSide) {
  AttachRecordingBridge();
  MainManager* main = MainManager::Instance();
  AdaptManager* adapt = AdaptManager::Instance();
  struct Case {
    const char* receiver;
    const char* text;
    const char* appName;
    LANGUAGE language;
  };
  // Each row applies on top of the previous ones; malformed rows change nothing.
  const Case cases[] = {
      {"AdaptReceiveString", "0|Holm", "Holm", LANGUAGE::KO},  {"AdaptReceiveString", "0", "Holm", LANGUAGE::KO},
      {"AdaptReceiveString", "x|Other", "Holm", LANGUAGE::KO}, {"AdaptReceiveString", " 0|Other", "Holm", LANGUAGE::KO},
      {"AdaptReceiveString", "0|", "", LANGUAGE::KO},          {"AdaptReceiveInt", "2|3", "", LANGUAGE::ZH_CH},
      {"AdaptReceiveInt", "2|abc", "", LANGUAGE::ZH_CH},       {"AdaptReceiveInt", "2|3|4", "", LANGUAGE::ZH_CH},
      {"AdaptReceiveInt", "2|16", "", LANGUAGE::ZH_CH},        {"AdaptReceiveInt", "2|-1", "", LANGUAGE::ZH_CH},
      {"AdaptReceiveInt", "2", "", LANGUAGE::ZH_CH},           {"AdaptReceiveInt", "99|1", "", LANGUAGE::ZH_CH},
      {"AdaptReceiveString", "", "", LANGUAGE::ZH_CH},         {"AdaptReceiveInt", "2|1", "", LANGUAGE::EN},
  };
  // A message is a number, a bar and a value: 0 sets the name, 2 the language. A leading space is
  // refused, while an empty value after the bar is accepted and clears the name. Languages are
  // range-checked: 2|3 gives ZH_CH, 2|16 and 2|-1 are ignored. The last row shows that a good
  // message still works after the bad ones.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.receiver) + " \"" + c.text + "\"");
    if (std::string(c.receiver) == "AdaptReceiveInt")
      adapt->AdaptReceiveInt(c.text);
    else
      adapt->AdaptReceiveString(c.text);
    EXPECT_EQ(main->appName, c.appName);
    EXPECT_EQ(main->language, c.language);
  }
  // Prices are matched by position and split at bars, so the commas stay; the third, not sent,
  // keeps its text buy.
  adapt->AdaptReceiveString("4|1,200|2,000");
  EXPECT_EQ(main->InAppPriceList[0], "1,200");
  EXPECT_EQ(main->InAppPriceList[1], "2,000");
  EXPECT_EQ(main->InAppPriceList[2], "buy");
}

TEST_F(Services, RequestsGoToTheNativeSideInItsLayout) {
  AttachRecordingBridge();
  std::vector<SENDTYPE> matchRequests;
  std::string crossData;
  AdaptManager* adapt = AdaptManager::Instance();
  // Match traffic comes here and not to the bridge, so it is missing from the expected log below.
  adapt->SetMatchRequestHandler([&](SENDTYPE type, int, int, const std::string& data) {
    matchRequests.push_back(type);
    crossData += data;
  });
  adapt->SendInappPurchase(3);
  adapt->SendReview("Holmtrace");
  adapt->SendToastMessage("hello");
  adapt->SendShare();
  adapt->send(SENDTYPE::SHOWDIALOG);
  adapt->SendFullAd();    // to the ad manager, which has no ad
  adapt->SendRewardAd();  // likewise
  adapt->SendGameCrossData("{ghost}");
  adapt->SendGameExit();
  // Numeric messages carry three numbers, with unused ones 0: purchase 3 becomes 3, 0, 0. Text
  // messages carry none.
  const std::vector<BridgeCall> expected{{Type(SENDTYPE::INAPP_PURCHASE), {3, 0, 0}, ""},
                                         {Type(SENDTYPE::REVIEW), {}, "Holmtrace"},
                                         {Type(SENDTYPE::TOAST), {}, "hello"},
                                         {Type(SENDTYPE::SHARE_LINK), {0, 0, 0}, ""},
                                         {Type(SENDTYPE::SHOWDIALOG), {0, 0, 0}, ""}};
  EXPECT_EQ(*bridgeLog, expected);
  EXPECT_EQ(matchRequests, (std::vector{SENDTYPE::GAME_CROSSDATA, SENDTYPE::GAME_EXIT}));
  EXPECT_EQ(crossData, "{ghost}");
}

TEST_F(Services, AnalyticsEventsAreJsonLinesWithTheirParametersInOrder) {
  AttachRecordingBridge();
  AdaptManager* adapt = AdaptManager::Instance();
  adapt->SendFirebaseEvent("StageEnter", {{"stage", "7"}, {"car", "2"}});
  // zeta before alpha would expose a container that sorts its keys, and the byte 0xff never occurs
  // in valid UTF-8.
  adapt->SendFirebaseEvent("StageResult", {{"zeta", "1"}, {"alpha", "\xff"}});
  // Read while the managers are still alive, so each event has to be on disk when
  // SendFirebaseEvent returns.
  std::ifstream in(dataDir() / FirebaseManager::kEventFile);
  std::string first, second;
  ASSERT_TRUE(std::getline(in, first));
  ASSERT_TRUE(std::getline(in, second));
  EXPECT_EQ(first, R"({"event":"StageEnter","parameters":{"stage":"7","car":"2"}})");
  // Invalid UTF-8 from a caller still gives a readable line.
  ASSERT_TRUE(nlohmann::json::accept(second)) << second;
  // ordered_json keeps the order in the file; plain json would sort the keys and hide a wrong
  // order.
  const auto parameters = nlohmann::ordered_json::parse(second)["parameters"];
  EXPECT_EQ(parameters.begin().key(), "zeta");
}

TEST_F(Services, ConsentCheckByNetworkCountry) {
  struct Case {
    const char* country;
    int storedCheckOn;  // -1: a new install
    bool showsScreen;
    int agreeAfter;
    int checkOnAfter;
  };
  const Case cases[] = {
      {"de", -1, true, 0, 1}, {"DE", -1, true, 0, 1},    {"no", -1, true, 0, 1}, {"us", -1, false, 0, 0},
      {"", -1, false, 0, 0},  {"null", -1, false, 0, 0}, {"d", -1, false, 0, 0}, {"de", 0, false, 0, 0},
  };
  // A new install in de, DE or no shows the screen, with consent at 0 and the check left on at 1.
  // For us, or with no usable country, the screen stays away and the check is off; a stored 0
  // keeps it away even in de.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " check-on " + std::to_string(c.storedCheckOn));
    Engine caseEngine;
    Preferences::Get().DeleteAll();
    if (c.storedCheckOn >= 0) Preferences::Get().SetInt(GdprManager::kCheckOnKey, c.storedCheckOn);
    const std::string country = c.country;
    GdprManager::networkCountrySource = [country] { return country; };
    GdprManager* gdpr = GdprManager::Instance();
    EXPECT_EQ(gdpr->checkGdprOn(), c.showsScreen);
    EXPECT_EQ(gdpr->isGdprPopOn, c.showsScreen);
    EXPECT_EQ(gdpr->getGdprAgree(), c.agreeAfter);
    EXPECT_EQ(gdpr->getGdprCheckOn(), c.checkOnAfter);
    EXPECT_EQ(gdpr->getCountry(), c.country);
  }
}

TEST_F(Services, ALaterServiceManagerGivesWayToTheFirst) {
  GdprManager* first = GdprManager::Instance();
  GameObject* second = GameObject::Create("another");
  second->AddComponent<GdprManager>();
  // The second manager's whole object is gone after one frame, not just its component.
  engine.RunFrames(1);
  EXPECT_EQ(GdprManager::Instance(), first);
  EXPECT_EQ(GameObject::Find("another"), nullptr);
  EXPECT_EQ(first->gameObject().name, "GdprManager");
}

}  // namespace
