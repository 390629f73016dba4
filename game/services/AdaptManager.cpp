/*
 * Routes the game's requests outwards and the platform's answers back in. Requests leave through
 * send to the native bridge, directly to the sign-in, ad or analytics managers, or through
 * ToMatchManager to the registered match handler. Answers arrive as text when Update lets the
 * bridge deliver: DeliverToReceiver picks a parser by name, and Receive passes the parsed type,
 * number and strings to that type's one receiver and then to its followers. A request with no
 * bridge or handler to take it is logged and lost, not queued.
 */
#include "game/services/AdaptManager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Settings.h"
#include "game/services/AdmobManager.h"
#include "game/services/DesktopNativeBridge.h"
#include "game/services/GPGSManager.h"
#include "game/services/HttpClient.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/ScenePaths.h"

namespace holm {

namespace {

constexpr size_t kLoggedTextLimit = 120;

// Gives at least one field, even for empty text, so callers may use front() unchecked. Empty
// fields are kept: "7|a||b" gives "7", "a", "", "b". The views point into `text`, which must
// outlive them.
std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (size_t bar = text.find('|'); bar != std::string_view::npos; bar = text.find('|', start)) {
    fields.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  fields.push_back(text.substr(start));
  return fields;
}

std::optional<int> ParseDecimal(std::string_view field) {
  int value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The whole field must be a number that fits an int: "12" and "-3" pass, while "12a", "+5", " 4"
  // and an overflowing value give nullopt.
  if (error != std::errc() || end != field.data() + field.size() || field.empty()) return std::nullopt;
  return value;
}

// Outside text in a log line: cut short, control characters replaced.
std::string Printable(std::string_view text) {
  std::string out(text.substr(0, kLoggedTextLimit));
  // The cast matters where char is signed: without it the bytes of non-ASCII text would be
  // negative, count as below 0x20 and turn into '?'.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return text.size() > kLoggedTextLimit ? out + "..." : out;
}

void Dropped(const char* receiver, std::string_view text) {
  Log::Warn("AdaptManager {}: dropped the malformed message \"{}\"", receiver, Printable(text));
}

}  // namespace

void AdaptManager::Initialize() {
  if (!_bridge) _bridge = std::make_unique<DesktopNativeBridge>(Locale::Detect(Settings::Get()));
  // A lobby reached from a two-player result asks for the next match.
  SceneLoader::Instance()->SetArrival(ScenePaths::Main, [](const Options& option) {
    // A missing "isMulti" counts as false, so an ordinary return to the lobby asks for no match.
    if (option.Get<bool>("isMulti", false)) AdaptManager::Instance()->SendMultiplay();
  });
}

void AdaptManager::Update() {
  // Polled before the bridge check, so HTTP work goes on even with no native side attached.
  HttpClient::Shared().Poll();
  if (!_bridge) return;
  _bridge->Deliver(
      [this](const std::string& receiver, const std::string& message) { DeliverToReceiver(receiver, message); });
}

void AdaptManager::SetBridge(std::unique_ptr<INativeBridge> bridge) {
  _bridge = std::move(bridge);
  // A counter registered earlier is passed on to the new bridge; SetRecordVersion covers the
  // opposite order. A null bridge detaches the native side.
  if (_bridge && _recordVersion) _bridge->WatchRecord(_recordVersion);
}

void AdaptManager::SetRecordVersion(std::function<int()> saveCount) {
  _recordVersion = std::move(saveCount);
  if (_bridge && _recordVersion) _bridge->WatchRecord(_recordVersion);
}

bool AdaptManager::HasBridge(SENDTYPE type) const {
  if (_bridge) return true;
  Log::Warn("AdaptManager: no native side for request {}", static_cast<int>(type));
  return false;
}

void AdaptManager::send(SENDTYPE type, int number1, int number2, int number3) {
  if (HasBridge(type)) _bridge->recv(static_cast<int>(type), number1, number2, number3);
}

void AdaptManager::send(SENDTYPE type, const std::string& data) {
  if (HasBridge(type)) _bridge->recv(static_cast<int>(type), data);
}

void AdaptManager::send(SENDTYPE type, const std::vector<uint8_t>& data) {
  if (HasBridge(type)) _bridge->recv(static_cast<int>(type), data);
}

void AdaptManager::SendUUID(const std::string& uuid) { send(SENDTYPE::UUID, uuid); }
void AdaptManager::SendAppName() { send(SENDTYPE::APPNAME); }
void AdaptManager::SendAppVersion() { send(SENDTYPE::APPVERSION); }

void AdaptManager::SendSignIn() { GPGSManager::Instance()->SignIn(0); }
void AdaptManager::SendSignOut() { GPGSManager::Instance()->SignOut(); }
void AdaptManager::SendLeaderboards() { GPGSManager::Instance()->showLeaderboards(); }
void AdaptManager::SendAchivements() { GPGSManager::Instance()->showAchievements(); }
void AdaptManager::SendLeaderboardRecode(int type, int count) {
  GPGSManager::Instance()->reportLeaderboard(type, count);
}
// The second argument is ignored: an achievement is unlocked by type alone, without a count.
void AdaptManager::SendAchievementRecode(int type, int) { GPGSManager::Instance()->unlockAchievement(type); }

void AdaptManager::SendGooglePlaySave(const std::string& record) { Log::Info("SendGooglePlaySave : {}", record); }

void AdaptManager::SendShowMidAd() { AdmobManager::Instance()->middleOnlyView(true); }
void AdaptManager::SendHideMidAd() { AdmobManager::Instance()->middleOnlyView(false); }
void AdaptManager::SendShowBarAd() { AdmobManager::Instance()->bannerOnlyView(true); }
void AdaptManager::SendHideBarAd() { AdmobManager::Instance()->bannerOnlyView(false); }
void AdaptManager::SendFullAd() { AdmobManager::Instance()->fullOnlyView(); }
void AdaptManager::SendRewardAd() { AdmobManager::Instance()->showRewardAd(); }

void AdaptManager::SendInappPurchase(int index) { send(SENDTYPE::INAPP_PURCHASE, index); }
void AdaptManager::SendReward() { send(SENDTYPE::REWARD); }
void AdaptManager::SendFacebook() { send(SENDTYPE::FACEBOOK_LINK); }
void AdaptManager::SendYoutube() { send(SENDTYPE::YOUTUBE_LINK); }
void AdaptManager::SendShare() { send(SENDTYPE::SHARE_LINK); }
void AdaptManager::SendHelp() { send(SENDTYPE::HELP); }
void AdaptManager::SendMoreGame() { send(SENDTYPE::MOREGAMES); }
void AdaptManager::SendReview(const std::string& appName) { send(SENDTYPE::REVIEW, appName); }
void AdaptManager::SendToastMessage(const std::string& msg) { send(SENDTYPE::TOAST, msg); }
void AdaptManager::SendToastQuickMessage(const std::string& msg) { send(SENDTYPE::TOAST_QUICK, msg); }

void AdaptManager::SendMultiplay() { ToMatchManager(SENDTYPE::GAME_MULTIGAME, 0, ""); }
void AdaptManager::SendMultiplay_MapIndex(int mapIndex) { ToMatchManager(SENDTYPE::GAME_MAPINDEX, mapIndex, ""); }
void AdaptManager::SendGameCrossData(const std::string& data) { ToMatchManager(SENDTYPE::GAME_CROSSDATA, 0, data); }
void AdaptManager::SendGameRematch() { ToMatchManager(SENDTYPE::GAME_REMATCH, 0, ""); }
void AdaptManager::SendGameExit() { ToMatchManager(SENDTYPE::GAME_EXIT, 0, ""); }
void AdaptManager::SendGameStartRematch() { ToMatchManager(SENDTYPE::GAME_START_REMATCH, 0, ""); }

void AdaptManager::SendFirebaseEvent(const std::string& eventName, const AnalyticsParameters& pairs) {
  FirebaseManager::Instance()->SendEvent(eventName, pairs);
}

// Match requests bypass the bridge and run the handler within the caller's own call. The handler's
// second number is fixed at 0 here.
void AdaptManager::ToMatchManager(SENDTYPE type, int number1, const std::string& data) {
  if (_matchRequests)
    _matchRequests(type, number1, 0, data);
  else
    Log::Warn("AdaptManager: no match manager for request {}", static_cast<int>(type));
}

// The size is checked before any parsing; the limit is 4 * 1048576 = 4194304 bytes, and a message
// of exactly that size still passes. The receiver name is outside text too, so it is logged
// through Printable.
void AdaptManager::DeliverToReceiver(const std::string& receiver, const std::string& message) {
  if (message.size() > kMessageLimit)
    Log::Warn("AdaptManager {}: dropped a message of {} bytes", Printable(receiver), message.size());
  else if (receiver == "AdaptReceive")
    AdaptReceive(message);
  else if (receiver == "AdaptReceiveInt")
    AdaptReceiveInt(message);
  else if (receiver == "AdaptReceiveString")
    AdaptReceiveString(message);
  else if (receiver == "AdaptReceiveByteArray")
    AdaptReceiveByteArray(message);
  else
    Log::Warn("AdaptManager: no receiver named \"{}\"", Printable(receiver));
}

// Fields after the first are ignored. A type that needs strings therefore parses here but is
// dropped by Receive, since none are passed on.
void AdaptManager::AdaptReceive(const std::string& text) {
  const std::optional<int> type = ParseDecimal(SplitFields(text).front());
  if (!type) return Dropped("AdaptReceive", text);
  Receive(static_cast<RECVTYPE>(*type));
}

void AdaptManager::AdaptReceiveInt(const std::string& text) {
  const std::vector<std::string_view> fields = SplitFields(text);
  const std::optional<int> type = ParseDecimal(fields.front());
  // Exactly two fields are accepted: "7|3" gives type 7 and number 3, while "7" and "7|3|1" are
  // dropped.
  const std::optional<int> number = fields.size() == 2 ? ParseDecimal(fields[1]) : std::nullopt;
  if (!type || !number) return Dropped("AdaptReceiveInt", text);
  Receive(static_cast<RECVTYPE>(*type), *number);
}

void AdaptManager::AdaptReceiveString(const std::string& text) {
  const std::vector<std::string_view> fields = SplitFields(text);
  const std::optional<int> type = ParseDecimal(fields.front());
  if (!type) return Dropped("AdaptReceiveString", text);
  // The fields after the type become the strings, empty ones included: "7|a|" gives "a" and "",
  // which count as two in Receive's check.
  Receive(static_cast<RECVTYPE>(*type), 0, std::vector<std::string>(fields.begin() + 1, fields.end()));
}

void AdaptManager::AdaptReceiveByteArray(const std::string& text) {
  const std::vector<std::string_view> fields = SplitFields(text);
  const std::optional<int> type = ParseDecimal(fields.front());
  if (!type) return Dropped("AdaptReceiveByteArray", text);
  // One bad value, including the empty field in "7|", drops the whole event before Receive is
  // called. A type with no bytes after it is accepted.
  for (size_t i = 1; i < fields.size(); ++i) {
    const std::optional<int> byte = ParseDecimal(fields[i]);
    if (!byte || *byte < 0 || *byte > 255) return Dropped("AdaptReceiveByteArray", text);
  }
  Receive(static_cast<RECVTYPE>(*type));
}

// These are lower bounds, so extra strings pass. A receiver that starts to read a further string
// needs its type's number raised here, because this check is what keeps its indexing in range.
size_t AdaptManager::RequiredStrings(RECVTYPE type) {
  switch (type) {
    case RECVTYPE::APPNAME:
    case RECVTYPE::APPVERSION:
    case RECVTYPE::NATION:
    case RECVTYPE::SAVEDGAME_LOAD:
    case RECVTYPE::GAME_CROSSDATA:
      return 1;
    case RECVTYPE::GAME_MATCHROOMCREATE:
      return 2;
    case RECVTYPE::GAME_MATCHSTART:
      return 5;
    default:
      return 0;
  }
}

void AdaptManager::Receive(RECVTYPE type, int intData, const std::vector<std::string>& strData) {
  if (strData.size() < RequiredStrings(type)) {
    Log::Warn("AdaptManager: event {} with {} strings dropped", static_cast<int>(type), strData.size());
    return;
  }
  // The receiver runs before the followers, so screens refresh from data that has already changed.
  // Followers run even when no receiver is set.
  const auto receiver = _receivers.find(type);
  if (receiver != _receivers.end() && receiver->second) receiver->second(intData, strData);
  RunFollowers(type, intData, strData);
}

void AdaptManager::RunFollowers(RECVTYPE type, int intData, const std::vector<std::string>& strData) {
  const auto followers = _followers.find(type);
  if (followers == _followers.end()) return;
  // A follower may add or remove followers; run the ones present now that are still there.
  const auto current = followers->second;
  // If follower 1 removes follower 2, HasFollower skips 2 within this same run; one added during
  // the run waits for the next.
  for (const auto& [id, follower] : current)
    if (HasFollower(type, id)) follower(intData, strData);
}

// Ids come from one counter shared by all types and start at 1, so 0 is never handed out.
AdaptManager::FollowerId AdaptManager::AddFollower(RECVTYPE type, Receiver follower) {
  _followers[type].emplace_back(++_lastFollowerId, std::move(follower));
  return _lastFollowerId;
}

// The id alone is enough because ids are unique across types, so each list is searched. An unknown
// or already removed id changes nothing.
void AdaptManager::RemoveFollower(FollowerId id) {
  for (auto& [type, list] : _followers) std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
}

bool AdaptManager::HasFollower(RECVTYPE type, FollowerId id) const {
  const auto list = _followers.find(type);
  if (list == _followers.end()) return false;
  return std::any_of(list->second.begin(), list->second.end(), [id](const auto& entry) { return entry.first == id; });
}

}  // namespace holm
