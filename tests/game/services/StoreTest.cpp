/*
 * Exercises purchases, reward codes and sharing through the real desktop bridge, with gold,
 * journal and used codes in files. A confirmed purchase goes into the journal first, is handed to
 * the game in later frames and leaves the journal once credited. Attaching the bridge again plays
 * the part of a restart and delivers what the journal still holds. Codes travel through the
 * clipboard and pay once per user.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Settings.h"
#include "game/progress/MainManager.h"
#include "game/services/AdaptManager.h"
#include "game/services/DesktopNativeBridge.h"
#include "game/services/PurchaseJournal.h"
#include "game/services/RewardCodes.h"
#include "game/services/StoreConfirmPopup.h"
#include "game/ui/UIManager.h"

using namespace holm;
using namespace holm::shelltest;

namespace {

constexpr const char* kKey = "test-key-only-for-this-suite";

// The real desktop side on a fresh record of 100 gold, with a reward-code key in the settings.
class DesktopStore : public ShellTest {
 protected:
  // Key and saved gold must be in place before the bridge is attached, because attaching may
  // already deliver purchases from the journal.
  DesktopStore() {
    WriteDataFile("/settings.json", std::string(R"({"rewards": {"codeKey": ")") + kKey + "\"}}");
    Settings::Reopen();
    main = MainManager::Instance();
    main->GetUserInfo().gold = 100;
    EXPECT_TRUE(main->WriteUserInfo(false));
    AttachDesktopSide();
  }
  void AttachDesktopSide() {
    AdaptManager::Instance()->SetBridge(std::make_unique<DesktopNativeBridge>(Locale{"en", "US"}));
    AdaptManager::Instance()->SendUUID(main->uuid);
    engine.RunFrames(1);
  }
  // A new object on each call, so the tests see what is on disk and not a cached list.
  PurchaseJournal journal() const { return PurchaseJournal(dataDir() / DesktopNativeBridge::kJournalFile); }
  // Reads the record back from its file, which shows that the gold was saved and not just changed
  // in memory.
  int SavedGold() {
    bool firstTime = false;
    return main->fileManager().ReadUserInfo(firstTime).gold;
  }
  StoreConfirmPopup* Dialog() { return UIManager::Instance()->GetView<StoreConfirmPopup>(); }

  MainManager* main = nullptr;
};

TEST_F(DesktopStore, AConfirmedPackIsCreditedOnce) {
  AdaptManager::Instance()->SendInappPurchase(2);
  ASSERT_NE(Dialog(), nullptr);
  // Pack 2 holds 1100 gold, so the balance goes from 100 to 1200.
  EXPECT_EQ(Dialog()->lblGold->text(), "1100");
  Dialog()->OnClickConfirm();
  EXPECT_EQ(journal().Load().size(), 1u);  // paid, not yet delivered
  EXPECT_EQ(main->GetUserGold(), 100);
  engine.RunFrames(3);
  EXPECT_EQ(main->GetUserGold(), 1200);
  EXPECT_EQ(SavedGold(), 1200);
  EXPECT_TRUE(journal().Load().empty());
  AttachDesktopSide();  // a restart finds nothing left to deliver
  engine.RunFrames(2);
  EXPECT_EQ(main->GetUserGold(), 1200);
}

TEST_F(DesktopStore, CancelledOrUnknownPacksPayNothing) {
  AdaptManager::Instance()->SendInappPurchase(0);
  ASSERT_NE(Dialog(), nullptr);
  Dialog()->BackKeyAction();
  AdaptManager::Instance()->SendInappPurchase(6);
  AdaptManager::Instance()->SendInappPurchase(-1);
  // Covers all three calls: the back key closed the first dialog, and the numbers 6 and -1 never
  // opened one.
  EXPECT_EQ(Dialog(), nullptr);
  engine.RunFrames(3);
  EXPECT_EQ(main->GetUserGold(), 100);
  EXPECT_TRUE(journal().Load().empty());
}

TEST_F(DesktopStore, AKillBetweenPaymentAndCreditNeitherLosesNorDoublesAPurchase) {
  struct Case {
    const char* name;
    // The save count noted in the journal decides whether the credit is already in the record.
    // With the record at save 7, an entry of 7 means nothing was saved since the handover, so 500
    // is paid again; an entry of 6 means a later save holds the credit, so the entry is just
    // dropped. An entry of -1 was never handed over and is paid.
    int versionOffset;  // the journal's save count against the record's; none: never handed over
    bool handedOver;
    int goldAfter;
  };
  const Case cases[] = {
      {"killed after the payment", 0, false, 100 + 500},
      {"killed while handing it over", 0, true, 100 + 500},
      {"killed after the credit was written", -1, true, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    main->GetUserInfo().gold = 100;
    ASSERT_TRUE(main->WriteUserInfo(false));
    // Taken after the write above, so it matches the record on disk.
    const int version = main->GetUserInfo().saveCount + c.versionOffset;
    ASSERT_TRUE(journal().Save({{"p1", 1, c.handedOver ? version : -1}}));
    AttachDesktopSide();
    engine.RunFrames(2);
    EXPECT_EQ(main->GetUserGold(), c.goldAfter);
    EXPECT_EQ(SavedGold(), c.goldAfter);
    EXPECT_TRUE(journal().Load().empty());
  }
}

TEST_F(DesktopStore, RewardCodesPayOncePerUser) {
  const std::string code = RewardCodes::Make(kKey, 300, "A1B2C3");
  std::string lower = RewardCodes::Make(kKey, 50, "SERIAL1");
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  std::string forged = code;
  // Swaps the last character for one that surely differs, whatever it was.
  forged.back() = forged.back() == '0' ? '1' : '0';
  struct Case {
    const char* name;
    std::string clipboard;
    int goldAfter;
  };
  // Each row applies on top of the previous ones.
  const Case cases[] = {
      {"valid", code, 400},
      {"used", code, 400},
      {"forged", forged, 400},
      {"other key", RewardCodes::Make("another key", 300, "ZZZZ9"), 400},
      {"gold changed", "HT-900" + code.substr(6), 400},
      {"lower case, spaces", " " + lower + "\n", 450},
      {"garbage", "HT----", 450},
      {"empty", "", 450},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clipboard::SetText(c.clipboard);
    AdaptManager::Instance()->SendReward();
    engine.RunFrames(2);
    EXPECT_EQ(main->GetUserGold(), c.goldAfter);
  }
  RewardCodes codes(kKey, dataDir() / DesktopNativeBridge::kUsedCodesFile);
  // The used list is kept per user: the code this user has spent still pays 300 to another one.
  EXPECT_EQ(codes.Redeem(code, "another-device"), 300);
  EXPECT_EQ(RewardCodes("", dataDir() / "x.json").Redeem(RewardCodes::Make("", 300, "A1B2C3"), "u"), 0);
}

TEST_F(DesktopStore, AnyOtherTextPaysNothingAndStaysOutOfTheLog) {
  const std::string valid = RewardCodes::Make(kKey, 300, "A1B2C3");
  const std::string marker = "Zq7MARK";
  // Each text carries the marker, so finding it in the log means the clipboard was echoed. The
  // explicit length of 4 keeps the zero byte, which would otherwise end the literal.
  const std::vector<std::string> codes = {
      marker + std::string(100000, 'A'),                                               // far past any code's length
      std::string("HT-300-") + marker + std::string("\0\xff\xfe\n", 4) + "-00",        // bytes that are not text
      "HT-99999999999999999999-" + marker + "-" + valid.substr(valid.rfind('-') + 1),  // gold past any number
      valid + marker,                                                                  // a valid code with a tail
      "HT-300-" + marker + "\n[info] Reward paid 300 gold",                            // a forged log line
  };
  const int gold = main->GetUserGold();
  for (const std::string& code : codes) {
    LogCapture log;
    Clipboard::SetText(code);
    AdaptManager::Instance()->SendReward();
    engine.RunFrames(2);
    EXPECT_EQ(main->GetUserGold(), gold);
    EXPECT_TRUE(UIManager::Instance()->IsTopView("RewardPopup")) << "the failure is reported";
    EXPECT_FALSE(log.Contains(marker)) << "the text is never echoed";
    // Clears the popup, or the next row would find this one on top and pass without a report of
    // its own.
    UIManager::Instance()->Cleanse();
  }
}

TEST_F(DesktopStore, ShareGoesToTheClipboard) {
  Clipboard::SetText("");
  AdaptManager::Instance()->SendShare();
  // rfind with position 0 looks at the start only, so this asks whether the text begins with the
  // app name.
  EXPECT_EQ(Clipboard::GetText().rfind(DesktopNativeBridge::kAppName, 0), 0u);
}

}  // namespace
