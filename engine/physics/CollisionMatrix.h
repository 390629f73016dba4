#pragma once
// Which layers touch which: one bit per layer pair, symmetric. Shared by every physics world, like
// the rest of the game's project settings.
#include <array>

#include "engine/scene/Layers.h"

namespace holm {

class CollisionMatrix {
 public:
  // Everything touches everything, except: Ghost touches nothing, HitEndObject does not touch
  // Player, UI is not physical.
  static void Reset();
  static void SetCollides(int a, int b, bool collides);
  static bool Collides(int a, int b);
  // Layers that touch `layer`.
  static LayerMask MaskFor(int layer);
  // True when some layer of `a` touches some layer of `b`.
  static bool Touches(LayerMask a, LayerMask b);
  // Every layer touching every other; the base the settings table is applied on.
  static void AllowAll();

 private:
  static std::array<LayerMask, Layers::kCount>& Rows();
};

}  // namespace holm
