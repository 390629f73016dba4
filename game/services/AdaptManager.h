#pragma once
// The one door between the game and the platform around it: requests go out as SENDTYPE values to
// the native side or to the game's own service managers; the native side's answers come back as
// text messages, handed over on the main loop and dispatched by Receive.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/MonoSingleton.h"
#include "game/services/FirebaseManager.h"
#include "game/services/INativeBridge.h"
#include "game/services/RECVTYPE.h"
#include "game/services/SENDTYPE.h"

namespace holm {

class AdaptManager : public MonoSingleton<AdaptManager> {
 public:
  // The match manager's request entry: (request, number1, number2, data).
  using MatchRequestHandler = std::function<void(SENDTYPE, int, int, const std::string&)>;
  // What an answer of the native side changes; the folders above hand one in for each kind they take.
  using Receiver = std::function<void(int intData, const std::vector<std::string>& strData)>;

  // Attaches the desktop native side unless one was attached before.
  void Initialize() override;
  // Dispatches the native side's answers, oldest first.
  void Update() override;

  void SetBridge(std::unique_ptr<INativeBridge> bridge);
  // Handed to this and every later native side (INativeBridge::WatchRecord).
  void SetRecordVersion(std::function<int()> saveCount);
  INativeBridge* bridge() const { return _bridge.get(); }
  void SetMatchRequestHandler(MatchRequestHandler handler) { _matchRequests = std::move(handler); }
  // Replaces the receiver of `type`; answers of a kind nobody takes are ignored.
  void SetReceiver(RECVTYPE type, Receiver receiver) { _receivers[type] = std::move(receiver); }
  // Runs after the receiver of `type`: the screens that show what the answer changed refresh here.
  // The id takes the follower back out (a screen that goes away must, see BridgeFollowers).
  using FollowerId = uint64_t;
  FollowerId AddFollower(RECVTYPE type, Receiver follower);
  void RemoveFollower(FollowerId id);
  void ClearFollowers(RECVTYPE type) { _followers.erase(type); }
  // Only the followers of `type`: a change made on the game's own side that the screens show as
  // they show that answer (a restored cloud copy redraws as a loaded saved game does).
  void RunFollowers(RECVTYPE type, int intData = 0, const std::vector<std::string>& strData = {});

  // The three forms of the native side's "recv".
  void send(SENDTYPE type, int number1 = 0, int number2 = 0, int number3 = 0);
  void send(SENDTYPE type, const std::string& data);
  void send(SENDTYPE type, const std::vector<uint8_t>& data);

  void SendUUID(const std::string& uuid);
  void SendAppName();
  void SendAppVersion();
  void SendSignIn();
  void SendSignOut();
  void SendLeaderboards();
  void SendAchivements();
  void SendLeaderboardRecode(int type, int count);
  void SendAchievementRecode(int type, int count);
  // Nothing is sent: the player record is written to the log.
  void SendGooglePlaySave(const std::string& record);
  void SendShowMidAd();
  void SendHideMidAd();
  void SendShowBarAd();
  void SendHideBarAd();
  void SendFullAd();
  void SendRewardAd();
  void SendInappPurchase(int index);
  void SendReward();
  void SendFacebook();
  void SendYoutube();
  void SendShare();
  void SendHelp();
  void SendMoreGame();
  void SendReview(const std::string& appName);
  void SendToastMessage(const std::string& msg);
  void SendToastQuickMessage(const std::string& msg);
  void SendMultiplay();
  void SendMultiplay_MapIndex(int mapIndex);
  void SendGameCrossData(const std::string& data);
  void SendGameRematch();
  void SendGameExit();
  void SendGameStartRematch();
  void SendFirebaseEvent(const std::string& eventName, const AnalyticsParameters& pairs);

  // Text receivers: the RECVTYPE number, then its fields, separated by "|". Malformed text is dropped.
  void AdaptReceive(const std::string& text);
  void AdaptReceiveInt(const std::string& text);
  void AdaptReceiveString(const std::string& text);
  void AdaptReceiveByteArray(const std::string& text);

  void ReceiveInt(RECVTYPE type, int intData) { Receive(type, intData); }
  void ReceiveString(RECVTYPE type, const std::vector<std::string>& strData) { Receive(type, 0, strData); }
  // The bytes are dropped.
  void ReceiveByteArray(RECVTYPE type, const std::vector<uint8_t>&) { Receive(type); }
  // Drops an event with fewer strings than its kind needs.
  void Receive(RECVTYPE type, int intData = 0, const std::vector<std::string>& strData = {});

  // Longer texts are dropped unread: the longest real answer is a ghost drive.
  static constexpr size_t kMessageLimit = 4u << 20;
  // How many strings an event of `type` must carry.
  static size_t RequiredStrings(RECVTYPE type);

 private:
  void DeliverToReceiver(const std::string& receiver, const std::string& message);
  void ToMatchManager(SENDTYPE type, int number1, const std::string& data);
  bool HasBridge(SENDTYPE type) const;
  bool HasFollower(RECVTYPE type, FollowerId id) const;

  std::unique_ptr<INativeBridge> _bridge;
  MatchRequestHandler _matchRequests;
  std::function<int()> _recordVersion;
  std::map<RECVTYPE, Receiver> _receivers;
  std::map<RECVTYPE, std::vector<std::pair<FollowerId, Receiver>>> _followers;
  FollowerId _lastFollowerId = 0;
};

}  // namespace holm
