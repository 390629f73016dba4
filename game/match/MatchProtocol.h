#pragma once
// The two-player match as the match manager runs it: the quick match, the exchange of countries and
// names, the map, the ghost data, pings, rematches and leaving. It works on a real-time service and
// tells the game through its outlet; its routines run on real seconds handed to Advance, so the
// game's time scale does not touch them.
#include <functional>
#include <string>
#include <vector>

#include "game/match/PeerMessage.h"
#include "game/match/RealTimeService.h"
#include "game/services/RECVTYPE.h"
#include "game/services/SENDTYPE.h"

namespace holm {

class MatchProtocol : public RoomListener {
 public:
  enum Thread : int {
    THREAD_NONE = 0,
    THREAD_USERDATA_EXCHANGE = 1,
    THREAD_GAME_READY = 2,
    THREAD_GAME_START = 3,
    THREAD_GAME_END = 4,
  };
  static constexpr float kTickSeconds = 0.1f;
  static constexpr int kPingTicks = 50;
  static constexpr int kPingsMissedMax = 5;
  static constexpr float kRematchDelay = 0.2f;

  struct Outlet {
    // AdaptManager::AdaptReceiveString and Receive(type).
    std::function<void(const std::string&)> receiveString;
    std::function<void(RECVTYPE)> receive;
    // The native side's waiting dialog (SHOWDIALOG, HIDEDIALOG).
    std::function<void(SENDTYPE)> native;
    std::function<std::string()> nation;
    std::function<std::string()> displayName;
    std::function<bool()> signedIn;
    // Sign-in whose success makes the match request again.
    std::function<void()> signInForMatch;
    std::function<int()> multiStageCount;
  };

  MatchProtocol(RealTimeService& service, Outlet outlet) : _service(service), _outlet(std::move(outlet)) {}

  void Receive(SENDTYPE type, int num1, int num2, const std::string& str);
  // Runs the work and rematch routines on `realSeconds` more of real time.
  void Advance(float realSeconds);

  void startQuickGame();
  void gameStart();
  void leftGame();
  bool isFirstConnector();

  void OnRoomSetupProgress(float percent) override;
  void OnRoomConnected(bool success) override;
  void OnLeftRoom() override;
  void OnParticipantLeft() override;
  void OnPeersConnected() override {}
  void OnPeersDisconnected() override;
  void OnRealTimeMessageReceived(const std::vector<uint8_t>& message) override;

  bool threadEnd = false;
  int threadType = THREAD_NONE;
  int pingTimer = 0;
  std::string enemyName, enemyNation, myNation, myName;

 private:
  struct Delayed {
    float remaining;
    std::function<void()> action;
  };

  void Tick();
  void Send(const std::vector<uint8_t>& message);
  void SendNation();
  void MatchStart(int mapIndex);
  void OnMapIndex(int64_t mapIndex);
  // The room went away under a running match: the match screens hear of it as a disconnect.
  void LostRoom(RECVTYPE event);
  void After(float seconds, std::function<void()> action);
  void RunDelayed(float realSeconds);
  void ShowWaitDialog() { _outlet.native(SENDTYPE::SHOWDIALOG); }
  void DismissWaitDialog() { _outlet.native(SENDTYPE::HIDEDIALOG); }
  std::string SelfName() const;

  RealTimeService& _service;
  Outlet _outlet;
  bool _workRunning = false;
  bool _inMatch = false;
  float _workClock = 0;
  int _playTicks = 0;
  std::vector<Delayed> _delayed;
};

}  // namespace holm
