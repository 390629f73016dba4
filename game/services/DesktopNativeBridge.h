#pragma once
// The native side on a desktop. It reports the player's language and country from the locale and
// the sandbox prices as soon as it is attached, answers the app name and version, sells the gold
// packs through the sandbox store, pays reward codes, shares to the clipboard, opens links from
// the settings in the browser, and draws toasts and the waiting dialog in the game.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Locale.h"
#include "game/data/LANGUAGE.h"
#include "game/services/INativeBridge.h"
#include "game/services/RewardCodes.h"
#include "game/services/SandboxStore.h"
#include "game/ui/ViewBase.h"

namespace holm {

class DesktopNativeBridge : public INativeBridge {
 public:
  static constexpr const char* kAppName = "Holmtrace";
  static constexpr const char* kAppVersion = "1.0.0";
  static constexpr const char* kJournalFile = "store/pending.json";
  static constexpr const char* kUsedCodesFile = "rewardcodes.json";
  static constexpr const char* kConfirmView = "StoreConfirmPopup";
  static constexpr float kToastSeconds = 3.5f;
  static constexpr float kQuickToastSeconds = 2.f;

  explicit DesktopNativeBridge(const Locale& locale);
  ~DesktopNativeBridge() override;

  // The game's language for a locale: its own code where the game has it, else English.
  static LANGUAGE LanguageFor(const Locale& locale);
  // The sandbox's display price of pack `index`.
  static std::string PriceOf(int index);

  void recv(int type, int number1, int number2, int number3) override;
  void recv(int type, const std::string& data) override;
  void recv(int type, const std::vector<uint8_t>& data) override;
  void Deliver(const MessageSink& sink) override;
  void WatchRecord(std::function<int()> saveCount) override { _store->SetRecordVersion(std::move(saveCount)); }

 private:
  void Answer(const char* receiver, std::string message);
  void AskToBuy(int index);
  void RedeemClipboardCode();
  void Share();
  // The link under `settingsKey` ("links.…"), with `suffix` appended; nothing when it is not set.
  void OpenLink(const std::string& settingsKey, const std::string& suffix = "");
  void ShowWaiting(bool shown);

  std::shared_ptr<SandboxStore> _store;
  RewardCodes _codes;
  std::string _userCode;
  Handle<ViewBase> _waiting;
  std::vector<std::pair<std::string, std::string>> _answers;
};

}  // namespace holm
