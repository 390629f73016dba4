#pragma once
// Every scene the loader moves between, by path. The scene scripts live in the folders above; the
// loader and the start-up only need the paths.

namespace holm {

struct ScenePaths {
  static constexpr const char* Intro = "Scene/Intro";
  static constexpr const char* Main = "Scene/Main";
  static constexpr const char* Game = "Scene/Game";
  // Starts straight in a stage (`holmtrace --stage N`).
  static constexpr const char* StageEntry = "Scene/StageEntry";
  static constexpr const char* AgreeScene = "TandrelUtil/AgreeScene/AgreeScene";
  static constexpr const char* GdprScene = "TandrelUtil/GdprManager/GdprScene";
  static constexpr const char* MoreScene = "TandrelUtil/MoreManager/MoreScene";
};

}  // namespace holm
