/*
 * Reads a text resource through the store and moves it into a shared asset, passing a failed read
 * on as null.
 */
#include "engine/resources/TextAsset.h"

#include "engine/resources/ResourceStore.h"

namespace holm {

std::shared_ptr<TextAsset> TextAsset::Load(ResourceStore& store, const std::string& path) {
  auto text = store.ReadText(path, {".txt", ".json"});
  if (!text) return nullptr;
  return std::make_shared<TextAsset>(TextAsset{std::move(*text)});
}

}  // namespace holm
