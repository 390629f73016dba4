/*
 * Shared interface constants: a depth offset and the default and cancel button sounds.
 */
#pragma once

namespace holm {

class UIConstants {
 public:
  static constexpr int DepthOffset = 3;
  static constexpr const char* DefaultButtonSound = "Sounds/SFX/GU1";
  static constexpr const char* CancelButtonSound = "Sounds/SFX/GU2";
};

}  // namespace holm
