#pragma once
// A parking lot's entry or exit: entering the lot turns on the view from above and caps the car's
// top speed, leaving it turns both off.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/world/RulePlayerContact.h"

namespace holm {

enum class ParkingGateZoneType : int32_t { Enter = 0, Exit = 1 };

class ParkingGateZone : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<ParkingGateZone>& t) { t.Field("type", &ParkingGateZone::type); }

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  ParkingGateZoneType type = ParkingGateZoneType::Enter;

 private:
  // The car passes with several colliders; the gate acts on the first.
  RulePlayerContact _contact;
};

}  // namespace holm
