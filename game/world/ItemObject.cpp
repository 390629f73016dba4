/*
 * Hands a pickup to the run's reports when the player's car touches it, then shows the matching
 * effect or animation. Entry and stay events both go through Collect, which succeeds once at most.
 */
#include "game/world/ItemObject.h"

#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/world/RulePlayerContact.h"
#include "game/world/RunReports.h"

namespace holm {

void ItemObject::OnTriggerEnter(Collider& other) {
  if (!Collect(other)) return;
  if (type != ItemType::coin) return Vanish();
  // The coin stays to show its catch; isDestroy keeps it from counting twice.
  if (Transform* body = Body())
    if (auto* animator = body->gameObject().GetComponent<Animator>()) animator->SetBool("isCatch", true);
}

void ItemObject::OnTriggerStay(Collider& other) {
  // After a coin is caught on entry, Collect refuses here, so the coin is not removed during its
  // catch animation.
  if (Collect(other)) Vanish();
}

void ItemObject::Vanish() {
  switch (type) {
    case ItemType::coin:
      SpawnEffect("Prefabs/Particle/Particle_Item_Coin_Add");
      break;
    case ItemType::star:
      SpawnEffect("Prefabs/Particle/Particle_Item_Star_Add");
      break;
    case ItemType::life:
      SpawnEffect("Prefabs/Particle/Particle_Item_Life_Add");
      SpawnEffect("Prefabs/Particle/Particle_Item_Star_Add2");
      break;
  }
  Destroy(gameObject());
}

bool ItemObject::Collect(Collider& other) {
  if (isDestroy || !RulePlayerContact::IsPlayer(other)) return false;
  RunReports* reports = RunReports::Find();
  if (!reports) return false;
  if (type == ItemType::life && reports->GetCrashCount() <= 0) return false;
  reports->GetItem(type, itemIndex);
  // Set only after every refusal, so a refused item can still be collected on a later contact.
  isDestroy = true;
  return true;
}

void ItemObject::SpawnEffect(const char* path) {
  Transform* body = Body();
  if (!body) return;
  if (GameObject* effect = Instantiate(path))
    effect->transform().SetPositionAndRotation(body->position(), body->rotation());
}

// Without a child there is no effect or catch animation, but the item still counts as collected.
Transform* ItemObject::Body() { return transform().childCount() > 0 ? transform().GetChild(0) : nullptr; }

}  // namespace holm
