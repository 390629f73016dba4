#pragma once
// The real-time service on holmtrace-matchd: one ENet connection per quick match, polled on the
// main loop. A service that cannot be reached reports a failed room connection.
#include <enet/enet.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/match/RealTimeService.h"

namespace holm {

class MatchdClient : public RealTimeService {
 public:
  // How long a connection attempt may take before the room counts as failed.
  static constexpr uint32_t kConnectTimeoutMs = 5000;

  MatchdClient(std::string address, uint16_t port, uint32_t peerTimeoutMs = 10000);
  ~MatchdClient() override;
  MatchdClient(const MatchdClient&) = delete;
  MatchdClient& operator=(const MatchdClient&) = delete;

  void CreateQuickGame(int minOpponents, int maxOpponents, int variant, const std::string& displayName,
                       RoomListener* listener) override;
  void SendReliableMessageToAll(const std::vector<uint8_t>& message) override;
  void LeaveRoom() override;
  bool IsAvailable() const override { return _peer && _inRoom; }
  std::vector<Participant> GetConnectedParticipants() const override { return _participants; }
  void Poll() override;

 private:
  void OnFrame(const uint8_t* data, size_t size);
  void OnLost();
  void Close();

  std::string _address;
  uint16_t _port;
  uint32_t _peerTimeoutMs;
  ENetHost* _host = nullptr;
  ENetPeer* _peer = nullptr;
  RoomListener* _listener = nullptr;
  std::string _displayName;
  bool _connected = false;
  bool _inRoom = false;
  std::vector<Participant> _participants;
};

}  // namespace holm
