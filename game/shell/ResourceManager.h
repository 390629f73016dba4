#pragma once
// Assets by path with an optional cache of our own on top of the store, so a screen can keep a
// few pictures warm across scenes. The cache is small and simply starts over when it fills up.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/resources/ResourceStore.h"
#include "game/data/MonoSingleton.h"

namespace holm {

struct ResourceType {
  static constexpr const char* character = "character";
};

class ResourceManager : public MonoSingleton<ResourceManager> {
 public:
  static constexpr size_t _MaxCachedCount = 30;
  static constexpr size_t _MaxCharacterCount = 20;

  // A cached entry of another kind than T gives null, not a reload.
  template <typename T>
  std::shared_ptr<T> Load(const std::string& path, bool isCaching) {
    const std::type_index kind(typeid(T));
    if (auto cached = _cachedResources.find(path); cached != _cachedResources.end())
      return cached->second.kind == kind ? std::static_pointer_cast<T>(cached->second.asset) : nullptr;
    std::shared_ptr<T> asset = ResourceStore::Get().LoadUncached<T>(path);
    ClearWhenFull();
    if (isCaching && asset) _cachedResources.insert_or_assign(path, Asset{kind, asset});
    return asset;
  }

  template <typename T>
  void AddResource(const std::string& type, const std::string& name, bool isCaching,
                   const std::shared_ptr<T>& loadedResource) {
    AddAsset(type, name, isCaching, Asset{std::type_index(typeid(T)), loadedResource});
  }

  // The "character" kind is kept apart, by name.
  template <typename T>
  std::shared_ptr<T> GetCharacter(const std::string& name) const {
    auto found = _character_objs.find(name);
    if (found == _character_objs.end() || found->second.kind != std::type_index(typeid(T))) return nullptr;
    return std::static_pointer_cast<T>(found->second.asset);
  }

  void Cleanse();
  size_t cachedCount() const { return _cachedResources.size(); }
  size_t characterCount() const { return _character_objs.size(); }
  bool IsCached(const std::string& key) const { return _cachedResources.count(key) > 0; }

 private:
  struct Asset {
    std::type_index kind;
    std::shared_ptr<void> asset;
  };
  void AddAsset(const std::string& type, const std::string& name, bool isCaching, Asset asset);
  void ClearWhenFull();

  std::unordered_map<std::string, Asset> _cachedResources;
  std::unordered_map<std::string, Asset> _character_objs;
};

}  // namespace holm
