#pragma once
// One traffic car on the loop of its car-path object: drives at the path's speed, waits behind the
// player's car and the traffic ahead, stops at red lights, shows brake lamps while standing, blinks
// where the path swerves and spins its wheels with the distance it has driven.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/path/EndOfPathInstruction.h"
#include "engine/path/PathCreator.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace holm {

class CarPathObject;

class CarPathFollowObject : public Behaviour {
 public:
  static constexpr float kStopDelay = 1.f;
  static constexpr float kWheelDegreesPerUnit = 114.f;
  static constexpr const char* kHornSound = "Sounds/SFX/GS9";

  static void Describe(ComponentTypeBuilder<CarPathFollowObject>& t);

  // Follows `path` from now on, taking up its place again whenever the path is rebuilt.
  void SetPath(PathCreator* path);
  // Puts the car at `distanceTravelled` on the path, facing along it.
  void PlaceOnPath();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Handle<PathCreator> pathCreator;
  EndOfPathInstruction endOfPathInstruction = EndOfPathInstruction::Loop;
  float speed = 5;
  // Grows without bound; sampling wraps it round the loop.
  float distanceTravelled = 0;
  bool isTrafficRed = false;
  int nearCount = 0;
  float stopDelay = 0;

 private:
  CarPathObject* Owner();
  void FindParts();
  bool IsStopped();
  bool IsAhead(Collider& other) const;
  void PlayHorn();
  void Block(Collider& other);
  void UpdateIndicators();
  void SpinWheels();
  static void SetLit(std::vector<Handle<GameObject>>& lamps, bool lit);

  Handle<CarPathObject> _owner;
  int _pathListener = 0;
  bool _partsFound = false;
  std::vector<Handle<GameObject>> _brakeLamps, _leftLamps, _rightLamps;
  std::vector<Handle<Transform>> _wheels;
  // Blocking contacts per collider still inside, so that every exit undoes exactly one enter even
  // when the other side has changed or is being destroyed meanwhile.
  std::unordered_map<uint64_t, int> _blockers;
};

}  // namespace holm
