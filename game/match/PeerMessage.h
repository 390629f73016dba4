#pragma once
// A peer message read and checked where it enters: the opponent's device is outside input.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/match/PTPMESSAGE.h"

namespace holm {

struct PeerMessage {
  // A country that is not two ASCII letters reads as this.
  static constexpr const char* kNoNation = "none";

  PTPMESSAGE type = PTPMESSAGE::GAME_START;
  // GAME_ACCNATION: the country, lower case, or kNoNation. GAME_CROSSDATA: the ghost text, checked.
  std::string text;
  // GAME_MAPINDEX: the map as sent, not yet checked against the map count.
  int64_t mapIndex = 0;

  // Nullopt for what is to be ignored: empty, unknown type, a short map index, cross data that is
  // over the size cap or is not a drive a match can hold.
  static std::optional<PeerMessage> Parse(const std::vector<uint8_t>& bytes);

  static std::vector<uint8_t> Plain(PTPMESSAGE type);
  // Texts go out as ASCII; any other character is sent as "?".
  static std::vector<uint8_t> WithText(PTPMESSAGE type, std::string_view text);
  static std::vector<uint8_t> MapIndex(int mapIndex);
};

}  // namespace holm
