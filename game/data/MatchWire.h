#pragma once
// The frames between a game and holmtrace-matchd, over one reliable ordered ENet channel. Byte 0
// is the operation; the rest its fields. The game's peer messages ride inside Send and Relay as
// they are: the service only carries them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace holm::matchwire {

using Bytes = std::vector<uint8_t>;

enum class ClientOp : uint8_t {
  Join = 1,   // + the display name asked for (the service may give another)
  Send = 2,   // + a peer message for the other participant
  Leave = 3,  // leaves the room or the queue
};

enum class ServerOp : uint8_t {
  Progress = 1,   // + percent: the room is being set up
  Connected = 2,  // + own index, count, then per participant: name length, name
  Relay = 3,      // + a peer message from the other participant
  PeerLeft = 4,   // the other participant left or was lost
  Shutdown = 5,   // the service is going away
};

constexpr uint16_t kDefaultPort = 7787;
// Far above the largest peer message (a five-sample ghost window is about 600 bytes).
constexpr size_t kMaxFrameBytes = 4096;
constexpr size_t kMaxNameBytes = 16;
constexpr size_t kChannels = 1;

// Printable ASCII without "|" (the field separator of the game's events), 1 to kMaxNameBytes long.
bool IsValidName(std::string_view name);

Bytes Frame(uint8_t op, std::string_view payload = {});
Bytes Frame(uint8_t op, const Bytes& payload);

struct Room {
  int selfIndex = 0;
  std::vector<std::string> names;
};
Bytes ConnectedFrame(const Room& room);
// Nullopt for a frame that is not a well-formed Connected frame.
std::optional<Room> ParseConnected(const uint8_t* data, size_t size);

}  // namespace holm::matchwire
