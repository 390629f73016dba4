/*
 * Turns a standing obstacle into a loose body on the first hit by the player's car, then counts
 * down to its removal. The sign of _remain is the whole state: negative while standing, otherwise
 * the seconds left.
 */
#include "game/world/HitObject.h"

#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/world/RulePlayerContact.h"

namespace holm {

void HitObject::OnCollisionEnter(const Collision& collision) {
  if (_remain >= 0 || !collision.collider || !RulePlayerContact::IsPlayer(*collision.collider)) return;
  StopAnimations();
  auto* body = gameObject().GetComponent<Rigidbody>();
  // Without a Rigidbody only the animations stop; the countdown never starts and the obstacle
  // stays.
  if (!body) return;
  body->SetUseGravity(true);
  // The contact normal points from the car toward the obstacle.
  if (collision.contactCount() > 0) body->AddForce(collision.GetContact(0).normal * kHitForce);
  // The layer changes after the push, so this hit still throws the obstacle.
  gameObject().SetLayer(Layers::NameToLayer("HitEndObject"));
  _remain = kLifeAfterHit;
}

void HitObject::Update() {
  if (_remain < 0) return;
  _remain -= Time::deltaTime();
  if (_remain <= 0) Destroy(gameObject());
}

void HitObject::StopAnimations() {
  if (Transform* parent = transform().parent())
    if (auto* animator = parent->gameObject().GetComponent<Animator>()) animator->SetEnabled(false);
  if (auto* animator = gameObject().GetComponent<Animator>()) animator->SetEnabled(false);
}

}  // namespace holm
