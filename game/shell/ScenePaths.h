#pragma once
// Scenes the shell moves to whose scripts live with the consent and cross-promotion services.

namespace holm {

struct ScenePaths {
  static constexpr const char* AgreeScene = "TandrelUtil/AgreeScene/AgreeScene";
  static constexpr const char* GdprScene = "TandrelUtil/GdprManager/GdprScene";
  static constexpr const char* MoreScene = "TandrelUtil/MoreManager/MoreScene";
};

}  // namespace holm
