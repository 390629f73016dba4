/*
 * Builds and checks the byte frames exchanged with the match service. ConnectedFrame and
 * ParseConnected mirror one layout, a three-byte head followed by length-prefixed names, so a
 * change to one needs the same change in the other. No state is kept between calls.
 */
#include "game/data/MatchWire.h"

#include <algorithm>

namespace holm::matchwire {

bool IsValidName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameBytes) return false;
  for (char c : name)
    if (c < 0x20 || c > 0x7e || c == '|') return false;
  return true;
}

Bytes Frame(uint8_t op, std::string_view payload) {
  Bytes frame(1 + payload.size());
  frame[0] = op;
  std::copy(payload.begin(), payload.end(), frame.begin() + 1);
  return frame;
}

Bytes Frame(uint8_t op, const Bytes& payload) {
  return Frame(op, std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()));
}

// Count and lengths take one byte each, and ParseConnected refuses names that fail IsValidName.
// Self index 1 with "Ann" and "Bo" gives 2, 1, 2, 3, A, n, n, 2, B, o.
Bytes ConnectedFrame(const Room& room) {
  Bytes frame{static_cast<uint8_t>(ServerOp::Connected), static_cast<uint8_t>(room.selfIndex),
              static_cast<uint8_t>(room.names.size())};
  for (const std::string& name : room.names) {
    frame.push_back(static_cast<uint8_t>(name.size()));
    frame.insert(frame.end(), name.begin(), name.end());
  }
  return frame;
}

std::optional<Room> ParseConnected(const uint8_t* data, size_t size) {
  if (size < 3 || data[0] != static_cast<uint8_t>(ServerOp::Connected)) return std::nullopt;
  Room room;
  room.selfIndex = data[1];
  const size_t count = data[2];
  size_t at = 3;
  for (size_t i = 0; i < count; ++i) {
    if (at >= size) return std::nullopt;
    const size_t length = data[at++];
    // `at` is at most `size` here, so the subtraction cannot wrap.
    if (length > size - at) return std::nullopt;
    std::string name(reinterpret_cast<const char*>(data + at), length);
    if (!IsValidName(name)) return std::nullopt;
    room.names.push_back(std::move(name));
    at += length;
  }
  if (at != size || room.selfIndex >= static_cast<int>(room.names.size())) return std::nullopt;
  return room;
}

}  // namespace holm::matchwire
