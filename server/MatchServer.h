#pragma once
// holmtrace-matchd's service: players join a queue, the first two waiting form a room, and each
// message of one participant is relayed, reliable and in order, to the other. One thread; rooms
// share nothing but the host, so more rooms need more processes, not a bigger one.
#include <enet/enet.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "game/data/MatchWire.h"
#include "server/MatchServerOptions.h"

namespace holm {

class MatchServer {
 public:
  struct Stats {
    size_t peers = 0;
    size_t rooms = 0;
    size_t queued = 0;
    uint64_t relayed = 0;
  };

  explicit MatchServer(MatchServerOptions options);
  ~MatchServer();
  MatchServer(const MatchServer&) = delete;
  MatchServer& operator=(const MatchServer&) = delete;

  // Binds the address and port; false (logged) when that fails.
  bool Start();
  // Serves until `stopRequested` answers true, then tells every peer and lets them go.
  void Run(const std::function<bool()>& stopRequested);
  // One round: waits up to `timeoutMs` for traffic, handles all of it, closes idle rooms.
  void Serve(uint32_t timeoutMs);
  void Shutdown();
  Stats stats() const;
  uint16_t port() const { return _host ? _host->address.port : 0; }

 private:
  using Clock = std::chrono::steady_clock;
  struct Peer {
    uint32_t id = 0;
    std::string name;
    uint32_t room = 0;
    bool queued = false;
    double tokens = 0;
    Clock::time_point refilled;
  };
  struct Room {
    ENetPeer* members[2] = {nullptr, nullptr};
    Clock::time_point active;
  };

  void Handle(const ENetEvent& event);
  void OnConnect(ENetPeer* enetPeer);
  void OnReceive(ENetPeer* enetPeer, const ENetPacket& packet);
  void OnJoin(ENetPeer* enetPeer, Peer& peer, std::string_view asked);
  void OnSend(ENetPeer* enetPeer, Peer& peer, const ENetPacket& packet);
  void Pair();
  // Takes the peer out of its room (telling the other) or the queue.
  void LeaveRoom(ENetPeer* enetPeer, Peer& peer, const char* reason);
  void CloseRoom(uint32_t roomId, const char* reason);
  void Drop(ENetPeer* enetPeer, const std::string& reason);
  void Forget(ENetPeer* enetPeer);
  bool TakeToken(Peer& peer);
  void ExpireIdleRooms();
  void LogStatsWhenDue();
  void SendFrame(ENetPeer* enetPeer, const matchwire::Bytes& frame);

  MatchServerOptions _options;
  ENetHost* _host = nullptr;
  std::unordered_map<ENetPeer*, Peer> _peers;
  std::map<uint32_t, Room> _rooms;
  std::deque<ENetPeer*> _queue;
  uint32_t _nextPeerId = 1;
  uint32_t _nextRoomId = 1;
  uint64_t _relayed = 0;
  uint64_t _relayedAtLastStats = 0;
  Clock::time_point _lastStats = Clock::now();
  bool _enetReady = false;
};

}  // namespace holm
