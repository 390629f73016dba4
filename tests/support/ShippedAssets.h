#pragma once
// The game's shipped asset tree as the only resource root, with `overlays` mounted over it in order
// (later roots win; empty ones are skipped). Nothing read from earlier mounts stays cached.
#include <filesystem>
#include <initializer_list>

#include "engine/resources/ResourceStore.h"
#include "engine/template/Template.h"

namespace holm::test {

inline void MountShippedAssets(std::initializer_list<std::filesystem::path> overlays = {}) {
  ResourceStore& store = ResourceStore::Get();
  store.UnmountAll();
  store.ClearCache();
  store.Mount(std::filesystem::path(HOLM_SOURCE_DIR) / "assets");
  for (const std::filesystem::path& root : overlays)
    if (!root.empty()) store.Mount(root);
  Template::InstallLoader(store);
}

}  // namespace holm::test
