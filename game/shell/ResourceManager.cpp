/*
 * Files shared assets into two maps, of which only the general one is emptied when it outgrows its
 * limit.
 */
#include "game/shell/ResourceManager.h"

namespace holm {

void ResourceManager::AddAsset(const std::string& type, const std::string& name, bool isCaching, Asset asset) {
  if (!isCaching) return;
  if (type == ResourceType::character) {
    // The first asset under a name stays; a later one is ignored.
    _character_objs.try_emplace(name, std::move(asset));
    return;
  }
  ClearWhenFull();
  _cachedResources.insert_or_assign(type + "|" + name, std::move(asset));
}

void ResourceManager::ClearWhenFull() {
  // Tested before an insert, so the map can reach 31 entries.
  if (_cachedResources.size() > _MaxCachedCount) _cachedResources.clear();
}

void ResourceManager::Cleanse() {
  _cachedResources.clear();
  _character_objs.clear();
}

}  // namespace holm
