#pragma once
// A coin, a star or an extra life on the road, collected once by the player's car.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/world/ItemType.h"

namespace holm {

class ItemObject : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<ItemObject>& t) {
    t.Field("type", &ItemObject::type);
    t.Field("itemIndex", &ItemObject::itemIndex);
    t.Field("isDestroy", &ItemObject::isDestroy);
  }

  void OnTriggerEnter(Collider& other) override;
  // A life refused on entry is taken as soon as a crash gives it something to undo.
  void OnTriggerStay(Collider& other) override;

  ItemType type = ItemType::coin;
  int itemIndex = 0;
  bool isDestroy = false;

 private:
  // False when nothing was collected (not the player, already taken, or a life with no crash to undo).
  bool Collect(Collider& other);
  // Its type's effect, then gone.
  void Vanish();
  void SpawnEffect(const char* path);
  // The visible part: effects start from it and the coin's catch animation plays on it.
  Transform* Body();
};

}  // namespace holm
