/*
 * Finds files for extensionless paths under the mounted roots and caches what the typed loaders
 * make of them. Load looks in the cache, then runs the loader for the type, which gets this store
 * and can read its files through ReadText or ReadBytes. Cache entries are keyed by type and path,
 * which is what makes the cast back from void valid. Nothing here locks, so calls must not overlap
 * across threads.
 */
#include "engine/resources/ResourceStore.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/TextAsset.h"

namespace holm {

namespace fs = std::filesystem;

ResourceStore::ResourceStore() { SetLoader<TextAsset>(&TextAsset::Load); }

ResourceStore& ResourceStore::Get() {
  static ResourceStore store;
  return store;
}

// A new root may override paths already loaded, so the cache is dropped. Resources that callers
// still hold stay alive.
void ResourceStore::Mount(const fs::path& root) {
  _roots.push_back(root);
  _cache.clear();
}

void ResourceStore::UnmountAll() {
  _roots.clear();
  _cache.clear();
}

bool ResourceStore::IsSafeRelative(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  // Compares whole path parts: "a/../b" is refused, while "a..b" passes.
  for (const auto& part : fs::path(path))
    if (part == "..") return false;
  return path.find('\0') == std::string::npos;
}

std::optional<fs::path> ResourceStore::Resolve(const std::string& path,
                                               const std::vector<std::string>& extensions) const {
  if (!IsSafeRelative(path)) return std::nullopt;
  std::error_code ec;
  // Roots are the outer loop, so a later root's .txt beats an earlier root's .json when both
  // extensions are asked for. Within a root the order of extensions decides.
  for (auto root = _roots.rbegin(); root != _roots.rend(); ++root)
    for (const auto& ext : extensions) {
      // The extension is appended, not replaced, so "car.v2" becomes "car.v2.json".
      fs::path candidate = *root / (path + ext);
      // The error code form treats an unreadable path as no match instead of throwing.
      if (fs::is_regular_file(candidate, ec)) return candidate;
    }
  return std::nullopt;
}

std::optional<std::vector<unsigned char>> ResourceStore::ReadBytes(const std::string& path,
                                                                   const std::vector<std::string>& extensions) const {
  auto file = Resolve(path, extensions);
  if (!file) {
    Log::Warn("The file could not be read: {}", path);
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    Log::Warn("The file could not be read: {}", file->string());
    return std::nullopt;
  }
  // An empty file gives an empty vector, not nullopt.
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<std::string> ResourceStore::ReadText(const std::string& path,
                                                   const std::vector<std::string>& extensions) const {
  auto bytes = ReadBytes(path, extensions);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

// Null extensions accept every file. The set sorts the names and merges duplicates: "a.json" and
// "a.png" give one "a".
std::vector<std::string> ResourceStore::CollectNames(const std::string& folder,
                                                     const std::vector<std::string>* extensions) const {
  std::set<std::string> names;
  // An empty folder means the roots themselves, so it has to bypass the path check, which refuses
  // empty paths.
  if (!folder.empty() && !IsSafeRelative(folder)) return {};
  std::error_code ec;
  for (const auto& root : _roots) {
    const fs::path dir = folder.empty() ? root : root / folder;
    if (!fs::is_directory(dir, ec)) continue;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      if (!entry.is_regular_file(ec)) continue;
      // Includes the dot and is compared with case, so ".PNG" does not match ".png".
      const std::string ext = entry.path().extension().string();
      if (extensions && std::find(extensions->begin(), extensions->end(), ext) == extensions->end()) continue;
      names.insert(entry.path().stem().string());
    }
  }
  return {names.begin(), names.end()};
}

std::vector<std::string> ResourceStore::List(const std::string& folder) const { return CollectNames(folder, nullptr); }

std::vector<std::string> ResourceStore::List(const std::string& folder,
                                             const std::vector<std::string>& extensions) const {
  return CollectNames(folder, &extensions);
}

std::optional<std::string> ResourceStore::FindInFolder(const std::string& folder, const std::string& name,
                                                       const std::vector<std::string>& extensions) const {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return std::nullopt;
  const std::vector<std::string> names = List(folder, extensions);
  // The search relies on List returning sorted names. Comparing with listed names keeps the match
  // exact even on file systems that ignore case.
  if (!std::binary_search(names.begin(), names.end(), name)) return std::nullopt;
  std::string base = folder;
  while (!base.empty() && base.back() == '/') base.pop_back();
  // With trailing slashes trimmed, "Json/" and "a" give "Json/a".
  return base.empty() ? name : base + "/" + name;
}

std::shared_ptr<void> ResourceStore::LoadErased(std::type_index type, const std::string& path) {
  Key key{type, path};
  if (auto it = _cache.find(key); it != _cache.end()) return it->second;
  // The loader may load other resources through this store and change the cache, so no iterator is
  // kept across the call.
  std::shared_ptr<void> result = RunLoader(type, path);
  // Failures are not cached, so a file that appears later (generated assets) loads then.
  if (result) _cache.emplace(key, result);
  return result;
}

// An unregistered type counts as a failed load and gives null, just like a loader that fails.
std::shared_ptr<void> ResourceStore::RunLoader(std::type_index type, const std::string& path) {
  auto loader = _loaders.find(type);
  if (loader == _loaders.end()) {
    Log::Once(std::string("no-loader-") + type.name(), std::string("No loader for resource kind ") + type.name());
    return nullptr;
  }
  return loader->second(*this, path);
}

}  // namespace holm
