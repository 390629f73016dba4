/*
 * Carries a quick match over one ENet connection. CreateQuickGame starts the connection and
 * returns; Poll then does the network work, asking to join once connected and turning the
 * service's frames into listener calls. Messages to the opponent go out only while in a room. The
 * listener may call LeaveRoom from inside such a call, which destroys the host in the middle of a
 * poll, so the client's own state is updated before the listener is told.
 */
#include "game/match/MatchdClient.h"

#include "engine/core/Log.h"
#include "game/data/MatchWire.h"

namespace holm {

namespace {

using namespace matchwire;

// ENet is set up once for the process and stays.
bool EnetReady() {
  // The static runs enet_initialize on the first call only, and a failure is remembered for the
  // life of the process.
  static const bool ready = enet_initialize() == 0;
  return ready;
}

}  // namespace

MatchdClient::MatchdClient(std::string address, uint16_t port, uint32_t peerTimeoutMs)
    : _address(std::move(address)), _port(port), _peerTimeoutMs(peerTimeoutMs) {}

MatchdClient::~MatchdClient() {
  // In GPGSMultiManager the listening protocol is destroyed before this client, so the pointer is
  // dropped first.
  _listener = nullptr;
  Close();
}

void MatchdClient::CreateQuickGame(int, int, int, const std::string& displayName, RoomListener* listener) {
  // An earlier connection is closed without a word to its listener. The opponent counts and the
  // variant are not used.
  Close();
  _listener = listener;
  _displayName = displayName;
  // Set-up is reported at once, before the service answers: the match screen then opens even when
  // the service cannot be reached, and falls back to a computer opponent after its wait.
  if (_listener) _listener->OnRoomSetupProgress(0);
  ENetAddress address{};
  if (!EnetReady() || enet_address_set_host(&address, _address.c_str()) != 0) {
    Log::Warn("MatchdClient: {} cannot be reached", _address);
    if (_listener) _listener->OnRoomConnected(false);
    return;
  }
  address.port = _port;
  _host = enet_host_create(nullptr, 1, kChannels, 0, 0);
  _peer = _host ? enet_host_connect(_host, &address, kChannels, 0) : nullptr;
  if (!_peer) {
    Close();
    if (_listener) _listener->OnRoomConnected(false);
    return;
  }
  // An attempt that gets no answer ends as a disconnect event in Poll, and OnLost then reports a
  // failed room.
  enet_peer_timeout(_peer, 0, kConnectTimeoutMs, kConnectTimeoutMs);
}

void MatchdClient::SendReliableMessageToAll(const std::vector<uint8_t>& message) {
  if (!IsAvailable()) return;
  const Bytes frame = Frame(static_cast<uint8_t>(ClientOp::Send), message);
  if (frame.size() > kMaxFrameBytes) {
    Log::Warn("MatchdClient: a message of {} bytes is over the service's limit; not sent", message.size());
    return;
  }
  ENetPacket* packet = enet_packet_create(frame.data(), frame.size(), ENET_PACKET_FLAG_RELIABLE);
  // ENet takes the packet over only when the send succeeds; otherwise it is still ours to free.
  if (enet_peer_send(_peer, 0, packet) != 0) enet_packet_destroy(packet);
}

void MatchdClient::LeaveRoom() {
  // Close clears _inRoom, so it is read first; leaving is reported only if there was a room.
  const bool wasInRoom = _inRoom;
  Close();
  if (wasInRoom && _listener) _listener->OnLeftRoom();
}

void MatchdClient::Poll() {
  ENetEvent event;
  // _host is tested each round, as handling an event may have closed the connection.
  while (_host && enet_host_service(_host, &event, 0) > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        _connected = true;
        // The limit for connecting gives way to the one for play: with the default 10000 ms, ENet
        // gives up after 5 to 10 s of unacknowledged traffic.
        enet_peer_timeout(_peer, 0, _peerTimeoutMs / 2, _peerTimeoutMs);
        const Bytes join = Frame(static_cast<uint8_t>(ClientOp::Join), _displayName);
        enet_peer_send(_peer, 0, enet_packet_create(join.data(), join.size(), ENET_PACKET_FLAG_RELIABLE));
        break;
      }
      case ENET_EVENT_TYPE_RECEIVE:
        OnFrame(event.packet->data, event.packet->dataLength);
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        // The peer is already gone; with the pointer cleared, Close does not try to send it a
        // leave message.
        _peer = nullptr;
        OnLost();
        break;
      case ENET_EVENT_TYPE_NONE:
        break;
    }
  }
}

void MatchdClient::OnFrame(const uint8_t* data, size_t size) {
  if (size == 0 || !_listener) return;
  switch (static_cast<ServerOp>(data[0])) {
    case ServerOp::Progress:
      // Already reported when the match was asked for.
      return;
    case ServerOp::Connected: {
      const std::optional<Room> room = ParseConnected(data, size);
      if (!room) return Log::Warn("MatchdClient: a room announcement that does not parse; ignored");
      _participants.clear();
      for (size_t i = 0; i < room->names.size(); ++i)
        _participants.push_back({room->names[i], static_cast<int>(i) == room->selfIndex});
      // The participants and this flag are set before the listener hears of the room, because its
      // OnRoomConnected counts the participants at once.
      _inRoom = true;
      _listener->OnPeersConnected();
      _listener->OnRoomConnected(true);
      return;
    }
    case ServerOp::Relay:
      if (_inRoom) _listener->OnRealTimeMessageReceived(std::vector<uint8_t>(data + 1, data + size));
      return;
    case ServerOp::PeerLeft:
      // With _inRoom already false, a LeaveRoom from the listener closes quietly instead of
      // reporting OnLeftRoom as well.
      _inRoom = false;
      _listener->OnParticipantLeft();
      return;
    case ServerOp::Shutdown:
      Log::Info("MatchdClient: the match service is going away");
      return;
  }
}

void MatchdClient::OnLost() {
  // Close wipes both flags, which choose the report: never connected is a failed room, connected
  // in a room is a lost match, and connected without one is a plain leave.
  const bool wasConnected = _connected, wasInRoom = _inRoom;
  Close();
  if (!_listener) return;
  if (!wasConnected)
    _listener->OnRoomConnected(false);
  else if (wasInRoom)
    _listener->OnPeersDisconnected();
  else
    _listener->OnLeftRoom();
}

void MatchdClient::Close() {
  if (_peer && _host) {
    const Bytes leave = Frame(static_cast<uint8_t>(ClientOp::Leave));
    enet_peer_send(_peer, 0, enet_packet_create(leave.data(), leave.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_peer_disconnect_later(_peer, 0);
    // The flush sends the leave message now; the host is destroyed next, so no later poll could.
    enet_host_flush(_host);
  }
  if (_host) enet_host_destroy(_host);
  _host = nullptr;
  _peer = nullptr;
  _connected = false;
  _inRoom = false;
  _participants.clear();
}

}  // namespace holm
