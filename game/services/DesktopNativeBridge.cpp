/*
 * Answers the game's requests to the native side on a desktop. The recv overloads switch on the
 * request number and either act at once, with a toast, a link, the clipboard or a dialog, or queue
 * a message through Answer. Queued messages wait in _answers until Deliver hands them to the sink,
 * those of the constructor first. A purchase takes a longer way: AskToBuy shows a dialog, its
 * "confirm" pays into the SandboxStore, and Deliver passes on the pack indexes the store reports.
 */
#include "game/services/DesktopNativeBridge.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Options.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "game/data/MetaInfo.h"
#include "game/services/NativeToast.h"
#include "game/services/RECVTYPE.h"
#include "game/services/SENDTYPE.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {

// Each message starts with the number of its kind, then "|" and the value, so a kind numbered 7
// with the value 3 reads "7|3".
std::string Field(RECVTYPE type) { return std::to_string(static_cast<int>(type)); }

// The lambda takes unsigned char because std::isalpha is undefined for negative char values.
bool IsTwoLetterCode(std::string_view code) {
  return code.size() == 2 && std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c); });
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The game's code for a locale's language where the two spell it differently.
std::string GameLanguageCode(const Locale& locale) {
  // Chinese is split by country: "zh" with "TW" gives "zh-hant", while "zh" with "CN" or with no
  // country gives "zh-hans".
  if (locale.language == "zh") {
    const bool traditional = locale.country == "TW" || locale.country == "HK" || locale.country == "MO";
    return traditional ? "zh-hant" : "zh-hans";
  }
  if (locale.language == "pt") return "pt-br";
  // "in" is the old ISO 639 code for Indonesian, which some systems still report.
  if (locale.language == "in") return "id";
  return locale.language;
}

// A store id from a catalogue goes into a link: every character but the unreserved ones escaped.
std::string PercentEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Works on bytes and takes at most the first 256. A space, 0x20, has the high half 2 and the low
  // half 0 and becomes "%20"; a UTF-8 letter of two bytes becomes two such groups.
  for (unsigned char c : text.substr(0, 256)) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

}  // namespace

DesktopNativeBridge::DesktopNativeBridge(const Locale& locale)
    : _store(std::make_shared<SandboxStore>(DataDirectory::Path() / kJournalFile)),
      _codes(Settings::Get().GetString("rewards.codeKey"), DataDirectory::Path() / kUsedCodesFile) {
  // Answer only queues, so it can be used here before there is a sink; the messages go out with
  // the first Deliver.
  Answer("AdaptReceiveInt", Field(RECVTYPE::LANGUAGE) + "|" + std::to_string(static_cast<int>(LanguageFor(locale))));
  // A region that is not a country (a UN M.49 number) tells a match nothing.
  if (IsTwoLetterCode(locale.country))
    Answer("AdaptReceiveString", Field(RECVTYPE::NATION) + "|" + Lower(locale.country));
  std::string prices = Field(RECVTYPE::INAPPLIST);
  // The prices follow each other in pack order, so the position in the message tells which pack a
  // price belongs to.
  for (int i = 0; i < SandboxStore::kPackCount; ++i) prices += "|" + PriceOf(i);
  Answer("AdaptReceiveString", prices);
}

// The waiting dialog is a view in the game and would stay on the screen after the bridge is gone.
DesktopNativeBridge::~DesktopNativeBridge() { ShowWaiting(false); }

LANGUAGE DesktopNativeBridge::LanguageFor(const Locale& locale) {
  const std::string code = GameLanguageCode(locale);
  const auto& codes = MetaInfo::languageStrList;
  const auto found = std::find(codes.begin(), codes.end(), std::string_view(code));
  // The position in languageStrList is taken as the LANGUAGE value, so the list and the enum must
  // keep the same order.
  return found == codes.end() ? LANGUAGE::EN : static_cast<LANGUAGE>(found - codes.begin());
}

std::string DesktopNativeBridge::PriceOf(int index) {
  // Raising kPackCount without adding a price here still compiles, but leaves a null pointer at
  // the end of the array.
  static constexpr std::array<const char*, SandboxStore::kPackCount> kPrices{"0.99", "1.49",  "2.99",
                                                                             "8.99", "14.99", "29.99"};
  return index >= 0 && index < SandboxStore::kPackCount ? std::string("sandbox ") + kPrices[index] : "";
}

void DesktopNativeBridge::recv(int type, int number1, int number2, int number3) {
  switch (static_cast<SENDTYPE>(type)) {
    case SENDTYPE::APPNAME:
      return Answer("AdaptReceiveString", Field(RECVTYPE::APPNAME) + "|" + kAppName);
    case SENDTYPE::APPVERSION:
      return Answer("AdaptReceiveString", Field(RECVTYPE::APPVERSION) + "|" + kAppVersion);
    case SENDTYPE::INAPP_PURCHASE:
      return AskToBuy(number1);
    case SENDTYPE::REWARD:
      return RedeemClipboardCode();
    case SENDTYPE::SHARE_LINK:
      return Share();
    case SENDTYPE::FACEBOOK_LINK:
      return OpenLink("links.facebook");
    case SENDTYPE::YOUTUBE_LINK:
      return OpenLink("links.youtube");
    case SENDTYPE::HELP:
      return OpenLink("links.help");
    case SENDTYPE::MOREGAMES:
      return OpenLink("links.moreGames");
    case SENDTYPE::SHOWDIALOG:
      return ShowWaiting(true);
    case SENDTYPE::HIDEDIALOG:
      return ShowWaiting(false);
    default:
      // An unknown number is logged and otherwise ignored, so the game gets no answer to wait for.
      Log::Info("Native side: request {} ({}, {}, {}) has no desktop answer", type, number1, number2, number3);
  }
}

void DesktopNativeBridge::recv(int type, const std::string& data) {
  switch (static_cast<SENDTYPE>(type)) {
    case SENDTYPE::UUID:
      // Kept as the user code reward codes are counted under; it stays out of the log.
      _userCode = data;
      return;
    case SENDTYPE::REVIEW:
      return OpenLink("links.store", PercentEncoded(data));
    case SENDTYPE::TOAST:
      NativeToast::Pop(NativeToast::kToastView, data, kToastSeconds);
      return;
    case SENDTYPE::TOAST_QUICK:
      NativeToast::Pop(NativeToast::kToastView, data, kQuickToastSeconds);
      return;
    default:
      // Only the length is logged, never the text itself.
      Log::Info("Native side: request {} with {} characters has no desktop answer", type, data.size());
  }
}

void DesktopNativeBridge::recv(int type, const std::vector<uint8_t>& data) {
  Log::Info("Native side: request {} with {} bytes has no desktop answer", type, data.size());
}

void DesktopNativeBridge::Deliver(const MessageSink& sink) {
  // The queue is moved out before the sink runs: a receiver may send a new request, and its Answer
  // would otherwise grow the vector during the loop. Such an answer waits for the next Deliver.
  std::vector<std::pair<std::string, std::string>> answers = std::move(_answers);
  _answers.clear();
  for (const auto& [receiver, message] : answers) sink(receiver, message);
  // The callback borrows sink by reference, so it may be used only while this call is running.
  _store->DeliverPending(
      [&sink](int index) { sink("AdaptReceiveInt", Field(RECVTYPE::INAPP_PURCHASE) + "|" + std::to_string(index)); });
}

void DesktopNativeBridge::Answer(const char* receiver, std::string message) {
  _answers.emplace_back(receiver, std::move(message));
}

void DesktopNativeBridge::AskToBuy(int index) {
  // Checked before the dialog is built, because the index goes straight into InAppGoldList below.
  if (index < 0 || index >= SandboxStore::kPackCount) {
    Log::Warn("Native side: no gold pack {}", index);
    return;
  }
  // The dialog may outlive this side (a test or a restart swaps it): the payment then goes nowhere.
  std::weak_ptr<SandboxStore> store = _store;
  Options options;
  options.Set("gold", MetaInfo::InAppGoldList[static_cast<size_t>(index)]).Set("price", PriceOf(index));
  options.Set<LambdaFunc>("confirm", [store, index] {
    if (const std::shared_ptr<SandboxStore> kept = store.lock()) kept->Pay(index);
  });
  if (!UIManager::Instance()->Show(kConfirmView, options)) Log::Error("Native side: the store has no dialog");
}

void DesktopNativeBridge::RedeemClipboardCode() {
  const int gold = _codes.Redeem(Clipboard::GetText(), _userCode);
  // The result is sent back whatever it is; this side does not judge the number.
  Answer("AdaptReceiveInt", Field(RECVTYPE::REWARD) + "|" + std::to_string(gold));
}

void DesktopNativeBridge::Share() {
  const std::string link = Settings::Get().GetString("links.share");
  const std::string text = link.empty() ? std::string(kAppName) : std::string(kAppName) + " " + link;
  // The toast shows the copied text, and only when the clipboard took it.
  if (Clipboard::SetText(text)) NativeToast::Pop(NativeToast::kToastView, text, kQuickToastSeconds);
}

void DesktopNativeBridge::OpenLink(const std::string& settingsKey, const std::string& suffix) {
  const std::string link = Settings::Get().GetString(settingsKey);
  if (link.empty()) {
    Log::Info("Native side: no address is set for {}", settingsKey);
    return;
  }
  // The suffix is joined to the end of the link, so a link that gets one must end just where the
  // store id belongs.
  if (!UrlOpener::Open(link + suffix)) Log::Warn("Native side: the link of {} could not be opened", settingsKey);
}

void DesktopNativeBridge::ShowWaiting(bool shown) {
  // An earlier dialog is removed first, so two requests to show leave one dialog, and a request to
  // hide with none open does nothing.
  if (ViewBase* waiting = _waiting.Get()) holm::Destroy(&waiting->gameObject());
  _waiting = nullptr;
  if (shown) _waiting = NativeToast::Pop(NativeToast::kWaitingView, "", 0);
}

}  // namespace holm
