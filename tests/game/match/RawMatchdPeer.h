#pragma once
// A bare ENet connection to holmtrace-matchd that sends whatever frames a test gives it and keeps
// every frame it gets, for the service's own rules.
#include <enet/enet.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "game/data/MatchWire.h"

namespace holm::test {

class RawMatchdPeer {
 public:
  explicit RawMatchdPeer(uint16_t port) {
    static const bool ready = enet_initialize() == 0;
    if (!ready) return;
    _host = enet_host_create(nullptr, 1, matchwire::kChannels, 0, 0);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = port;
    _peer = _host ? enet_host_connect(_host, &address, matchwire::kChannels, 0) : nullptr;
    const auto until = Clock::now() + std::chrono::seconds(3);
    while (!connected && _peer && Clock::now() < until) Service(10);
  }
  ~RawMatchdPeer() {
    if (_host) enet_host_destroy(_host);
  }
  RawMatchdPeer(const RawMatchdPeer&) = delete;
  RawMatchdPeer& operator=(const RawMatchdPeer&) = delete;

  void Send(const matchwire::Bytes& frame) {
    if (!_peer || disconnected) return;
    enet_peer_send(_peer, 0, enet_packet_create(frame.data(), frame.size(), ENET_PACKET_FLAG_RELIABLE));
    if (flushEachSend) enet_host_flush(_host);
  }
  void Join(const std::string& name) { Send(matchwire::Frame(static_cast<uint8_t>(matchwire::ClientOp::Join), name)); }
  void Relay(const std::string& payload) {
    Send(matchwire::Frame(static_cast<uint8_t>(matchwire::ClientOp::Send), payload));
  }
  // Handles what has arrived, without waiting.
  void Pump() {
    if (!_host) return;
    ENetEvent event;
    while (enet_host_service(_host, &event, 0) > 0) Keep(event);
  }
  // Services the connection for up to `ms`, keeping what arrives.
  void Service(int ms) {
    if (!_host) return;
    ENetEvent event;
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    do {
      while (enet_host_service(_host, &event, 1) > 0) Keep(event);
    } while (Clock::now() < until);
  }
  // Services until a frame of `op` has arrived (true) or `ms` have passed.
  bool WaitFor(matchwire::ServerOp op, int ms = 3000) {
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until) {
      if (Has(op)) return true;
      Service(5);
    }
    return Has(op);
  }
  bool WaitForDisconnect(int ms = 3000) {
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (!disconnected && Clock::now() < until) Service(5);
    return disconnected;
  }
  bool Has(matchwire::ServerOp op) const {
    for (const matchwire::Bytes& frame : frames)
      if (!frame.empty() && frame[0] == static_cast<uint8_t>(op)) return true;
    return false;
  }
  std::vector<std::string> Relayed() const {
    std::vector<std::string> out;
    for (const matchwire::Bytes& frame : frames)
      if (!frame.empty() && frame[0] == static_cast<uint8_t>(matchwire::ServerOp::Relay))
        out.emplace_back(frame.begin() + 1, frame.end());
    return out;
  }

  bool connected = false;
  bool disconnected = false;
  // Off for many peers at once: their sends then go out with the next service.
  bool flushEachSend = true;
  std::vector<matchwire::Bytes> frames;

 private:
  using Clock = std::chrono::steady_clock;
  void Keep(const ENetEvent& event) {
    if (event.type == ENET_EVENT_TYPE_CONNECT) connected = true;
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) disconnected = true;
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      frames.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
      enet_packet_destroy(event.packet);
    }
  }
  ENetHost* _host = nullptr;
  ENetPeer* _peer = nullptr;
};

}  // namespace holm::test
