#include "game/progress/UUID.h"

#include <array>
#include <cstdint>
#include <random>

namespace holm {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AppendHex(std::string& out, uint8_t byte) {
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

// Two bytes from one draw of [0, 0xFFFF), low byte first.
void AppendDraw(std::string& out, Random& random, bool markFirst = false) {
  const int v = random.Range(0, 0xFFFF);
  AppendHex(out, static_cast<uint8_t>((v & 0xFF) | (markFirst ? 1 : 0)));
  AppendHex(out, static_cast<uint8_t>(v >> 8));
}

}  // namespace

std::string UUID::M_Create_UUID(Random& random) {
  // The node comes first from the source, so the kept part depends on the first three draws only.
  std::string node;
  AppendDraw(node, random, true);
  AppendDraw(node, random);
  AppendDraw(node, random);
  std::string head;
  for (int i = 0; i < 5; ++i) AppendDraw(head, random);
  // 8-4-4-4-12; version 1 and the standard variant in their usual places.
  head[12] = '1';
  head[16] = kHex[8 + (head[16] % 4)];
  return head.substr(0, 8) + "-" + head.substr(8, 4) + "-" + head.substr(12, 4) + "-" + head.substr(16, 4) + "-" + node;
}

std::string UUID::M_Create_UUID() {
  std::random_device device;
  Random random((static_cast<uint64_t>(device()) << 32) ^ device());
  return M_Create_UUID(random);
}

std::string UUID::DeviceIdentifier(const std::string& uuid) {
  return uuid.size() < 36 ? std::string() : uuid.substr(24, 12);
}

bool UUID::IsDeviceIdentifier(const std::string& text) {
  if (text.size() != 12) return false;
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

}  // namespace holm
