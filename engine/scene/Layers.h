#pragma once
// Named layers (0..31) and masks of them.
#include <cstdint>
#include <string>

namespace holm {

using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

class Layers {
 public:
  static constexpr int kCount = 32;
  // -1 for an unknown name.
  static int NameToLayer(const std::string& name);
  static const std::string& LayerToName(int layer);
  static void SetName(int layer, const std::string& name);
  // Mask of the named layers; unknown names are ignored.
  static LayerMask GetMask(std::initializer_list<const char*> names);
  static LayerMask Bit(int layer) { return layer >= 0 && layer < kCount ? (1u << layer) : 0u; }
};

}  // namespace holm
