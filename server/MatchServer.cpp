/*
 * Pairs connected players and relays messages between the two members of a room over ENet. Start
 * opens the host, and Run then repeats Serve until asked to stop and ends with Shutdown. Serve
 * passes network events to Handle, which leads through OnConnect, OnJoin and Pair to a room, and
 * from there to OnSend for the relaying. _peers, _queue and _rooms describe the same players from
 * three sides, so a leaving peer goes through LeaveRoom before Forget erases its entry.
 */
#include "server/MatchServer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace holm {

namespace {

using namespace matchwire;

constexpr uint8_t kSetUpPercent = 20;
constexpr uint32_t kShutdownGraceMs = 1000;

double SecondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

}  // namespace

MatchServer::MatchServer(MatchServerOptions options) : _options(std::move(options)) {}

MatchServer::~MatchServer() {
  // The host has to go before ENet itself is shut down. After Shutdown _host is null, so it is not
  // destroyed twice.
  if (_host) enet_host_destroy(_host);
  if (_enetReady) enet_deinitialize();
}

bool MatchServer::Start() {
  if (enet_initialize() != 0) {
    Log::Error("matchd: ENet could not start");
    return false;
  }
  // Set before the steps that can still fail, so the destructor shuts ENet down even when Start
  // returns false later.
  _enetReady = true;
  ENetAddress address{};
  if (enet_address_set_host_ip(&address, _options.address.c_str()) != 0) {
    Log::Error("matchd: {} is not an address", _options.address);
    return false;
  }
  address.port = _options.port;
  // ENet turns away connections past maxPeers, so the queue (never more than one waiting: a second
  // joiner pairs at once) and the rooms are bounded by it too.
  _host = enet_host_create(&address, _options.maxPeers, kChannels, 0, 0);
  if (!_host) {
    Log::Error("matchd: cannot listen on {}:{}", _options.address, _options.port);
    return false;
  }
  Log::Info("matchd: listening on {}:{}", _options.address, _options.port);
  return true;
}

void MatchServer::Run(const std::function<bool()>& stopRequested) {
  constexpr uint32_t kRoundMs = 50;
  while (!stopRequested()) Serve(kRoundMs);
  Shutdown();
}

void MatchServer::Serve(uint32_t timeoutMs) {
  if (!_host) return;
  ENetEvent event;
  // Only the first call waits; the later ones pass 0 to take what is already there, so
  // housekeeping follows as soon as the traffic is handled.
  for (int result = enet_host_service(_host, &event, timeoutMs); result > 0;
       result = enet_host_service(_host, &event, 0))
    Handle(event);
  ExpireIdleRooms();
  LogStatsWhenDue();
}

void MatchServer::Handle(const ENetEvent& event) {
  switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT:
      OnConnect(event.peer);
      break;
    case ENET_EVENT_TYPE_RECEIVE:
      OnReceive(event.peer, *event.packet);
      // A received packet belongs to the server, so it is freed here once. OnReceive may only
      // borrow it and has to copy what it keeps.
      enet_packet_destroy(event.packet);
      break;
    case ENET_EVENT_TYPE_DISCONNECT:
      // A peer that Drop removed has no entry any more, so its later disconnect event does
      // nothing.
      if (auto it = _peers.find(event.peer); it != _peers.end()) {
        LeaveRoom(event.peer, it->second, "disconnected");
        Log::Info("matchd: peer {} disconnected", it->second.id);
        Forget(event.peer);
      }
      break;
    case ENET_EVENT_TYPE_NONE:
      break;
  }
}

void MatchServer::OnConnect(ENetPeer* enetPeer) {
  Peer& peer = _peers[enetPeer];
  peer.id = _nextPeerId++;
  peer.tokens = _options.rateBurst;
  peer.refilled = Clock::now();
  // Zero selects ENet's default for the retry limit; the other two are the minimum and maximum
  // time, so 10000 ms gives 5000 and 10000.
  enet_peer_timeout(enetPeer, 0, _options.peerTimeoutMs / 2, _options.peerTimeoutMs);
}

void MatchServer::OnReceive(ENetPeer* enetPeer, const ENetPacket& packet) {
  const auto it = _peers.find(enetPeer);
  if (it == _peers.end()) return;
  Peer& peer = it->second;
  // This must come first: an empty packet has no operation byte to read, and its length minus one
  // would wrap round.
  if (packet.dataLength == 0 || packet.dataLength > kMaxFrameBytes)
    return Drop(enetPeer, "message of " + std::to_string(packet.dataLength) + " bytes");
  if (!TakeToken(peer)) return Drop(enetPeer, "over the message rate");
  const std::string_view rest(reinterpret_cast<const char*>(packet.data) + 1, packet.dataLength - 1);
  switch (static_cast<ClientOp>(packet.data[0])) {
    case ClientOp::Join:
      return OnJoin(enetPeer, peer, rest);
    case ClientOp::Send:
      return OnSend(enetPeer, peer, packet);
    case ClientOp::Leave:
      return LeaveRoom(enetPeer, peer, "left");
  }
  Drop(enetPeer, "unknown operation " + std::to_string(packet.data[0]));
}

// A token bucket: each message costs one token, and time refills them up to the burst. At rate 40
// and burst 80, a peer with 70 tokens after half a second would have 90, is capped at 80 and keeps
// 79.
bool MatchServer::TakeToken(Peer& peer) {
  const Clock::time_point now = Clock::now();
  peer.tokens = std::min(_options.rateBurst, peer.tokens + SecondsBetween(peer.refilled, now) * _options.rateLimit);
  peer.refilled = now;
  if (peer.tokens < 1) return false;
  peer.tokens -= 1;
  return true;
}

void MatchServer::OnJoin(ENetPeer* enetPeer, Peer& peer, std::string_view asked) {
  if (peer.queued || peer.room != 0) return Drop(enetPeer, "joined twice");
  // The name is ours to give: what the game asked for when it is fit to show, else a plain one.
  peer.name = IsValidName(asked) ? std::string(asked) : "Player" + std::to_string(peer.id);
  peer.queued = true;
  _queue.push_back(enetPeer);
  SendFrame(enetPeer, {static_cast<uint8_t>(ServerOp::Progress), kSetUpPercent});
  Pair();
}

void MatchServer::Pair() {
  while (_queue.size() >= 2) {
    ENetPeer* first = _queue[0];
    ENetPeer* second = _queue[1];
    _queue.erase(_queue.begin(), _queue.begin() + 2);
    const uint32_t roomId = _nextRoomId++;
    Room& room = _rooms[roomId];
    room.members[0] = first;
    room.members[1] = second;
    room.active = Clock::now();
    // Both entries exist, since LeaveRoom takes a departing peer out of the queue before it is
    // forgotten; operator[] would otherwise create an empty one.
    Peer& a = _peers[first];
    Peer& b = _peers[second];
    a.queued = b.queued = false;
    a.room = b.room = roomId;
    // Two players called "Ann" become "Ann" and "Ann2". Cutting to one byte below the limit first
    // leaves room for the digit.
    if (b.name == a.name) b.name = b.name.substr(0, kMaxNameBytes - 1) + "2";
    SendFrame(first, ConnectedFrame({0, {a.name, b.name}}));
    SendFrame(second, ConnectedFrame({1, {a.name, b.name}}));
    Log::Info("matchd: room {} opened: peers {} ({}) and {} ({})", roomId, a.id, a.name, b.id, b.name);
  }
}

void MatchServer::OnSend(ENetPeer* enetPeer, Peer& peer, const ENetPacket& packet) {
  const auto room = _rooms.find(peer.room);
  // Room ids start at 1, so a peer without a room (0) finds nothing here. Its message is ignored
  // without dropping it, as can happen when the room has just closed.
  if (room == _rooms.end()) return;
  ENetPeer* other = room->second.members[0] == enetPeer ? room->second.members[1] : room->second.members[0];
  // The packet is const and freed by Handle, so a copy is made; only the operation byte changes
  // and the payload goes on as it came.
  Bytes frame(packet.data, packet.data + packet.dataLength);
  frame[0] = static_cast<uint8_t>(ServerOp::Relay);
  SendFrame(other, frame);
  room->second.active = Clock::now();
  ++_relayed;
}

void MatchServer::LeaveRoom(ENetPeer* enetPeer, Peer& peer, const char* reason) {
  if (peer.queued) {
    _queue.erase(std::remove(_queue.begin(), _queue.end(), enetPeer), _queue.end());
    peer.queued = false;
  }
  if (peer.room != 0) {
    Log::Info("matchd: peer {} {}", peer.id, reason);
    CloseRoom(peer.room, reason);
  }
}

void MatchServer::CloseRoom(uint32_t roomId, const char* reason) {
  const auto room = _rooms.find(roomId);
  if (room == _rooms.end()) return;
  // Both members still listed are sent PeerLeft, including the one whose leaving closed the room.
  // Setting room to 0 lets them join again.
  for (ENetPeer* member : room->second.members) {
    auto it = _peers.find(member);
    if (it == _peers.end() || it->second.room != roomId) continue;
    it->second.room = 0;
    SendFrame(member, Frame(static_cast<uint8_t>(ServerOp::PeerLeft)));
  }
  _rooms.erase(room);
  Log::Info("matchd: room {} closed ({})", roomId, reason);
}

// Forget comes after LeaveRoom, which still uses the entry. It also invalidates the caller's Peer
// reference, so callers return right after Drop.
void MatchServer::Drop(ENetPeer* enetPeer, const std::string& reason) {
  auto it = _peers.find(enetPeer);
  if (it == _peers.end()) return;
  Log::Warn("matchd: peer {} dropped: {}", it->second.id, reason);
  LeaveRoom(enetPeer, it->second, "dropped");
  Forget(enetPeer);
  enet_peer_disconnect(enetPeer, 0);
}

void MatchServer::Forget(ENetPeer* enetPeer) { _peers.erase(enetPeer); }

void MatchServer::ExpireIdleRooms() {
  const Clock::time_point now = Clock::now();
  // The ids are collected first because CloseRoom erases from _rooms, which would invalidate the
  // iterator of the loop.
  std::vector<uint32_t> idle;
  for (const auto& [id, room] : _rooms)
    if (SecondsBetween(room.active, now) > _options.roomIdleSeconds) idle.push_back(id);
  for (uint32_t id : idle) CloseRoom(id, "idle");
}

void MatchServer::LogStatsWhenDue() {
  if (_options.statsSeconds <= 0) return;
  const Clock::time_point now = Clock::now();
  const double seconds = SecondsBetween(_lastStats, now);
  if (seconds < _options.statsSeconds) return;
  const Stats current = stats();
  // Divides by the time really elapsed, which can exceed the interval: 600 messages in 60 s are
  // logged as 10.0.
  Log::Info("matchd stats: peers {} rooms {} queued {} messages/s {:.1f}", current.peers, current.rooms, current.queued,
            static_cast<double>(_relayed - _relayedAtLastStats) / seconds);
  _relayedAtLastStats = _relayed;
  _lastStats = now;
}

void MatchServer::Shutdown() {
  if (!_host) return;
  Log::Info("matchd: shutting down, telling {} peer(s)", _peers.size());
  for (const auto& [enetPeer, peer] : _peers) {
    SendFrame(enetPeer, Frame(static_cast<uint8_t>(ServerOp::Shutdown)));
    // Unlike a plain disconnect, this waits until queued packets are out, so the Shutdown frame is
    // sent first.
    enet_peer_disconnect_later(enetPeer, 0);
  }
  const Clock::time_point until = Clock::now() + std::chrono::milliseconds(kShutdownGraceMs);
  ENetEvent event;
  // ENet must be serviced for the goodbyes to travel. The loop ends once each peer has
  // disconnected or the grace time is over, and frees packets that still arrive.
  while (!_peers.empty() && Clock::now() < until)
    if (enet_host_service(_host, &event, 10) > 0) {
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) _peers.erase(event.peer);
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }
  _peers.clear();
  _rooms.clear();
  _queue.clear();
  enet_host_flush(_host);
  enet_host_destroy(_host);
  _host = nullptr;
}

MatchServer::Stats MatchServer::stats() const { return {_peers.size(), _rooms.size(), _queue.size(), _relayed}; }

void MatchServer::SendFrame(ENetPeer* enetPeer, const Bytes& frame) {
  ENetPacket* packet = enet_packet_create(frame.data(), frame.size(), ENET_PACKET_FLAG_RELIABLE);
  // ENet takes over the packet only when the send succeeds; on failure it is still ours to free.
  if (enet_peer_send(enetPeer, 0, packet) != 0) enet_packet_destroy(packet);
}

}  // namespace holm
