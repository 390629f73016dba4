/*
 * Turns received bytes into a typed message and builds the bytes to be sent. Parse takes the type
 * from byte 0 and leaves the country and the ghost text to two helpers. A bad country is softened
 * to a fixed word, while bad ghost text or a short map index discards the whole message.
 */
#include "game/match/PeerMessage.h"

#include <cctype>

#include "game/data/RecordCar.h"

namespace holm {

namespace {

constexpr size_t kMapIndexBytes = 5;

std::string Nation(const std::vector<uint8_t>& bytes) {
  if (bytes.size() != 3) return PeerMessage::kNoNation;
  std::string nation;
  for (size_t i = 1; i < bytes.size(); ++i) {
    const unsigned char c = bytes[i];
    // The range test comes first, so isalpha, which depends on the locale, sees ASCII only.
    if (c > 0x7f || !std::isalpha(c)) return PeerMessage::kNoNation;
    nation.push_back(static_cast<char>(std::tolower(c)));
  }
  return nation;
}

// The ghost text is handed on as one field of a "|"-separated event, so it must be plain
// printable ASCII besides being a drive.
std::optional<std::string> CrossData(const std::vector<uint8_t>& bytes) {
  // The subtraction cannot wrap, because Parse has already turned empty messages away.
  if (bytes.size() - 1 > RecordCar::kMaxJsonBytes) return std::nullopt;
  std::string text(bytes.begin() + 1, bytes.end());
  for (unsigned char c : text)
    if (c < 0x20 || c > 0x7e || c == '|') return std::nullopt;
  if (!RecordCar::Decode(text)) return std::nullopt;
  return text;
}

}  // namespace

std::optional<PeerMessage> PeerMessage::Parse(const std::vector<uint8_t>& bytes) {
  // PING has the highest number; a type added after it is ignored until this bound moves.
  if (bytes.empty() || bytes[0] > static_cast<uint8_t>(PTPMESSAGE::PING)) return std::nullopt;
  PeerMessage message;
  message.type = static_cast<PTPMESSAGE>(bytes[0]);
  switch (message.type) {
    case PTPMESSAGE::GAME_ACCNATION:
      message.text = Nation(bytes);
      break;
    case PTPMESSAGE::GAME_MAPINDEX:
      if (bytes.size() < kMapIndexBytes) return std::nullopt;
      // Big-endian, as MapIndex writes it: 0, 0, 1, 2 reads as 258, and four FF bytes as -1.
      message.mapIndex =
          static_cast<int32_t>(static_cast<uint32_t>(bytes[1]) << 24 | static_cast<uint32_t>(bytes[2]) << 16 |
                               static_cast<uint32_t>(bytes[3]) << 8 | bytes[4]);
      break;
    case PTPMESSAGE::GAME_CROSSDATA: {
      std::optional<std::string> text = CrossData(bytes);
      if (!text) return std::nullopt;
      message.text = std::move(*text);
      break;
    }
    default:
      break;
  }
  return message;
}

std::vector<uint8_t> PeerMessage::Plain(PTPMESSAGE type) { return {static_cast<uint8_t>(type)}; }

std::vector<uint8_t> PeerMessage::WithText(PTPMESSAGE type, std::string_view text) {
  std::vector<uint8_t> bytes(1 + text.size());
  bytes[0] = static_cast<uint8_t>(type);
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    bytes[i + 1] = c > 0x7f ? '?' : c;
  }
  return bytes;
}

std::vector<uint8_t> PeerMessage::MapIndex(int mapIndex) {
  const uint32_t value = static_cast<uint32_t>(mapIndex);
  return {static_cast<uint8_t>(PTPMESSAGE::GAME_MAPINDEX), static_cast<uint8_t>(value >> 24),
          static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
}

}  // namespace holm
