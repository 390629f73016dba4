#pragma once
#include <cstdint>

namespace holm {

// Kinds of road pickup.
enum class ItemType : int32_t { coin = 0, life = 1, star = 2 };

}  // namespace holm
