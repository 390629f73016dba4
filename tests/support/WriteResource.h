#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/ResourceStore.h"

namespace holm::test {

// Writes `path`.json under `root`; the store forgets what it had cached.
inline void WriteResource(const std::filesystem::path& root, const std::string& path, const std::string& text) {
  const std::filesystem::path file = root / (path + ".json");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  ResourceStore::Get().ClearCache();
}

}  // namespace holm::test
