#pragma once
// A road-side advertisement showing one random picture of its atlas.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

class BillboardObject : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<BillboardObject>& t) {
    t.Field("index", &BillboardObject::index);
    t.Field("maxIndexX", &BillboardObject::maxIndexX);
    t.Field("maxIndexY", &BillboardObject::maxIndexY);
  }

  void Start() override;

  float index = 0;
  // Columns and rows of the picture atlas.
  float maxIndexX = 3;
  float maxIndexY = 2;

 private:
  // The atlas pictures sit this far up their rows.
  static constexpr float kRowShift = 0.1f;
};

}  // namespace holm
