/*
 * Stores one mask per layer in a table that is filled with the default rules on first use. Changes
 * go through SetCollides, which writes both rows of a pair to keep the table symmetric.
 */
#include "engine/physics/CollisionMatrix.h"

namespace holm {

std::array<LayerMask, Layers::kCount>& CollisionMatrix::Rows() {
  static std::array<LayerMask, Layers::kCount> rows = [] {
    std::array<LayerMask, Layers::kCount> r;
    r.fill(kAllLayers);
    return r;
  }();
  static bool defaultsApplied = false;
  if (!defaultsApplied) {
    // Set before Reset, which comes back into Rows through AllowAll and would otherwise recurse
    // without end.
    defaultsApplied = true;
    Reset();
  }
  return rows;
}

void CollisionMatrix::AllowAll() { Rows().fill(kAllLayers); }

void CollisionMatrix::Reset() {
  AllowAll();
  for (const char* loner : {"Ghost", "UI"}) {
    const int layer = Layers::NameToLayer(loner);
    // An index outside the table is ignored by SetCollides. The loop includes the layer itself.
    for (int other = 0; other < Layers::kCount; ++other) SetCollides(layer, other, false);
  }
  SetCollides(Layers::NameToLayer("HitEndObject"), Layers::NameToLayer("Player"), false);
}

void CollisionMatrix::SetCollides(int a, int b, bool collides) {
  if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) return;
  auto& rows = Rows();
  if (collides) {
    rows[a] |= Layers::Bit(b);
    rows[b] |= Layers::Bit(a);
  } else {
    rows[a] &= ~Layers::Bit(b);
    rows[b] &= ~Layers::Bit(a);
  }
}

bool CollisionMatrix::Collides(int a, int b) {
  if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) return false;
  return (Rows()[a] & Layers::Bit(b)) != 0;
}

LayerMask CollisionMatrix::MaskFor(int layer) {
  if (layer < 0 || layer >= Layers::kCount) return 0;
  return Rows()[layer];
}

bool CollisionMatrix::Touches(LayerMask a, LayerMask b) {
  const auto& rows = Rows();
  // Shifts a down until no bits remain: 0b101 checks rows 0 and 2 against b. An empty mask touches
  // nothing.
  for (int layer = 0; a != 0; ++layer, a >>= 1)
    if ((a & 1u) && (rows[layer] & b)) return true;
  return false;
}

}  // namespace holm
