#pragma once
// Device identifiers. The game keeps the last twelve characters of a 36-character identifier: six
// random bytes as upper-case hexadecimal, the first byte with its lowest bit set.
#include <string>

#include "engine/core/Random.h"

namespace holm {

class UUID {
 public:
  // Draws from `random`; used by tests that need a known sequence.
  static std::string M_Create_UUID(Random& random);
  // Draws from a source seeded by the operating system: the game's shared source is seeded for
  // repeatable play and would give every device the same identifier.
  static std::string M_Create_UUID();
  // Positions 24 to 35 of an identifier made here.
  static std::string DeviceIdentifier(const std::string& uuid);
  // Twelve upper-case hexadecimal digits.
  static bool IsDeviceIdentifier(const std::string& text);
};

}  // namespace holm
