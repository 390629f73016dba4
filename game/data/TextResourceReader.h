#pragma once
#include <functional>
#include <string>

namespace holm {

// Reads a text resource by its path without extension ("Json/textData"); empty text when it is missing.
// The managers take one so that they load headless and in tests as they do from the resource store.
using TextResourceReader = std::function<std::string(const std::string& path)>;

}  // namespace holm
