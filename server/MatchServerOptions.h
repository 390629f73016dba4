#pragma once
// The command line of holmtrace-matchd and the limits it sets.
#include <cstdint>
#include <string>
#include <vector>

namespace holm {

struct MatchServerOptions {
  std::string address = "127.0.0.1";
  uint16_t port = 7787;
  size_t maxPeers = 4000;
  // Messages a peer may send per second, and the burst it may save up.
  double rateLimit = 40;
  double rateBurst = 80;
  // A room with no message for this long is closed.
  double roomIdleSeconds = 120;
  // A peer that has not answered ENet for this long is taken as lost.
  uint32_t peerTimeoutMs = 10000;
  // 0: no stats lines.
  double statsSeconds = 0;

  // Empty error on success; --help sets `help`.
  static MatchServerOptions Parse(const std::vector<std::string>& args, std::string& error, bool& help);
  static std::string Usage();
};

}  // namespace holm
