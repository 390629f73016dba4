#pragma once
// The opponent's car as a see-through ghost on its own collision layer: it shows a recorded or a
// received drive by moving to one sample after another.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "game/data/RecordCar.h"

namespace holm {

class GhostObject : public Behaviour {
 public:
  // What SetAnimation found at the sample asked for.
  enum Progress : int { kPastLastSample = 0, kMoving = 1, kCleared = 2, kOut = 3 };

  static void Describe(ComponentTypeBuilder<GhostObject>& t);

  // Dresses the ghost in car `carIndex` (-1: one of the first four at random).
  void SetCar(int carIndex);
  void SetRecordCar(RecordCar record) { recordCar = std::move(record); }
  const RecordCar& GetRecordCar() const { return recordCar; }
  RecordCar& GetRecordCar() { return recordCar; }
  // Moves the ghost to sample `frame` over `animationTime` seconds; see Progress.
  int SetAnimation(int frame, float animationTime);
  void OnDestroy() override;

  int carIndex = -1;
  RecordCar recordCar;
  int frame = 0;
  Sequence seqPos, seqRot, seqTire;
  float moveDistance = 0;
  Handle<GameObject> carObject;

 private:
  // The car model's direct children that carry its look: all but the shadow.
  std::vector<Transform*> LookParts() const;
  std::vector<Transform*> Wheels() const;
  void KillMoves();
};

}  // namespace holm
