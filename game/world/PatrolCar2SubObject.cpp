/*
 * Passes trigger messages on to the PatrolCar2Object of the parent, telling it by `isFront` which
 * of its two counts to change.
 */
#include "game/world/PatrolCar2SubObject.h"

#include "engine/scene/GameObject.h"
#include "game/world/PatrolCar2Object.h"

namespace holm {

namespace {

// Looked up anew for each message; without a parent or that component the message is dropped.
PatrolCar2Object* CarOf(Transform& sensor) {
  Transform* parent = sensor.parent();
  return parent ? parent->gameObject().GetComponent<PatrolCar2Object>() : nullptr;
}

}  // namespace

void PatrolCar2SubObject::Describe(ComponentTypeBuilder<PatrolCar2SubObject>& t) {
  t.Field("isFront", &PatrolCar2SubObject::isFront);
}

void PatrolCar2SubObject::OnTriggerEnter(Collider&) {
  if (PatrolCar2Object* car = CarOf(transform())) car->OnCustomTriggerEnter(isFront);
}

void PatrolCar2SubObject::OnTriggerExit(Collider&) {
  if (PatrolCar2Object* car = CarOf(transform())) car->OnCustomTriggerExit(isFront);
}

}  // namespace holm
