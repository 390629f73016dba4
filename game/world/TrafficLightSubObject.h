#pragma once
// A one-shot marker of a traffic light (wake-up or end of the zone): the first time the player's car
// enters it, it tells the light above it and switches its trigger off.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

class TrafficLightSubObject : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<TrafficLightSubObject>& t);

  void OnTriggerEnter(Collider& other) override;

  bool isEnd = false;
};

}  // namespace holm
