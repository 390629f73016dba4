#pragma once
// Everything the game loads by path: "Json/textData", "Prefabs/InGame/Car_Sedan1". Paths have no
// extension; several roots are mounted and later roots win. Loaders for each kind of resource
// register themselves by C++ type; loaded resources are cached by path.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace holm {

class ResourceStore {
 public:
  // Knows text resources (TextAsset) from the start; other kinds come with their modules.
  ResourceStore();
  static ResourceStore& Get();

  void Mount(const std::filesystem::path& root);
  void UnmountAll();
  const std::vector<std::filesystem::path>& roots() const { return _roots; }

  // The file for `path` with one of `extensions` (".json", ".png", ...), searching the latest root
  // first. Paths that climb out of a root ("..") or are absolute are refused.
  std::optional<std::filesystem::path> Resolve(const std::string& path,
                                               const std::vector<std::string>& extensions) const;
  // The file's text, or nullopt (with one log line) when it is missing.
  std::optional<std::string> ReadText(const std::string& path,
                                      const std::vector<std::string>& extensions = {".json", ".txt"}) const;
  std::optional<std::vector<unsigned char>> ReadBytes(const std::string& path,
                                                      const std::vector<std::string>& extensions) const;
  // Resource names (file stems) directly inside `folder` across all roots, sorted, without duplicates.
  std::vector<std::string> List(const std::string& folder) const;
  // The same, counting only files that end with one of `extensions`.
  std::vector<std::string> List(const std::string& folder, const std::vector<std::string>& extensions) const;
  // The path ("Json/recordData/3_1") of the resource named exactly `name` (case and all) among the
  // resources of `folder` with one of `extensions`; nullopt when there is none.
  std::optional<std::string> FindInFolder(const std::string& folder, const std::string& name,
                                          const std::vector<std::string>& extensions) const;

  // Typed loading: a loader turns a path into a T (null when it cannot), and results are cached.
  template <typename T>
  using Loader = std::function<std::shared_ptr<T>(ResourceStore&, const std::string& path)>;

  template <typename T>
  void SetLoader(Loader<T> loader) {
    _loaders[std::type_index(typeid(T))] = [loader](ResourceStore& store, const std::string& path) {
      return std::static_pointer_cast<void>(loader(store, path));
    };
  }

  template <typename T>
  bool HasLoader() const {
    return _loaders.count(std::type_index(typeid(T))) > 0;
  }

  // Cached load; null (and one log line from the loader) when the resource is missing or broken.
  template <typename T>
  std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), path));
  }
  // A fresh load that neither reads nor fills the cache (for callers that keep their own).
  template <typename T>
  std::shared_ptr<T> LoadUncached(const std::string& path) {
    return std::static_pointer_cast<T>(RunLoader(std::type_index(typeid(T)), path));
  }

  void ClearCache() { _cache.clear(); }

 private:
  std::shared_ptr<void> LoadErased(std::type_index type, const std::string& path);
  std::shared_ptr<void> RunLoader(std::type_index type, const std::string& path);
  std::vector<std::string> CollectNames(const std::string& folder, const std::vector<std::string>* extensions) const;
  static bool IsSafeRelative(const std::string& path);

  std::vector<std::filesystem::path> _roots;
  std::unordered_map<std::type_index, std::function<std::shared_ptr<void>(ResourceStore&, const std::string&)>>
      _loaders;
  struct Key {
    std::type_index type;
    std::string path;
    bool operator==(const Key& o) const { return type == o.type && path == o.path; }
  };
  struct KeyHash {
    size_t operator()(const Key& k) const { return std::hash<std::string>()(k.path) ^ k.type.hash_code(); }
  };
  std::unordered_map<Key, std::shared_ptr<void>, KeyHash> _cache;
};

}  // namespace holm
