/*
 * Maps layer numbers to names through one table that is filled on first use and can be renamed at
 * run time. Lookups scan it in order, so a duplicate name resolves to the lowest layer.
 */
#include "engine/scene/Layers.h"

#include <array>

namespace holm {

namespace {
std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = [] {
    std::array<std::string, Layers::kCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    n[8] = "Player";
    n[9] = "PatrolObject";
    n[10] = "TrafficLightObject";
    n[11] = "PatrolStop";
    n[12] = "Ghost";
    n[13] = "HitObject";
    n[14] = "HitEndObject";
    return n;
  }();
  return names;
}
}  // namespace

int Layers::NameToLayer(const std::string& name) {
  // Unnamed slots hold empty strings, so an empty name would otherwise match one of them.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kCount; ++i)
    if (names[i] == name) return i;
  return -1;
}

const std::string& Layers::LayerToName(int layer) {
  static const std::string empty;
  return layer >= 0 && layer < kCount ? Names()[layer] : empty;
}

void Layers::SetName(int layer, const std::string& name) {
  if (layer >= 0 && layer < kCount) Names()[layer] = name;
}

LayerMask Layers::GetMask(std::initializer_list<const char*> names) {
  LayerMask mask = 0;
  // An unknown name gives -1, which Bit turns into 0. "Water" and "UI" give 16 | 32 = 48.
  for (const char* n : names) mask |= Bit(NameToLayer(n));
  return mask;
}

}  // namespace holm
