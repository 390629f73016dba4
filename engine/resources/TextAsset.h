#pragma once
// A text resource ("Json/textData", "Json/recordData/3_1"): the file's text as it is.
#include <memory>
#include <string>

namespace holm {

class ResourceStore;

struct TextAsset {
  std::string text;

  // The store's loader for text: ".txt" or ".json" files; null (with one log line) when missing.
  static std::shared_ptr<TextAsset> Load(ResourceStore& store, const std::string& path);
};

}  // namespace holm
