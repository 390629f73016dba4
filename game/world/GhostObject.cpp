/*
 * Plays back a drive one sample at a time. SetCar puts a see-through model under this object, and
 * each SetAnimation call then replaces the running tweens with new ones toward the asked sample.
 * Position and rotation tweens move the ghost itself, while the wheels turn by the distance
 * covered. The return value tells the caller whether the record goes on, has run out, or ended in
 * a clear or a game over.
 */
#include "game/world/GhostObject.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/Layers.h"
#include "engine/template/TemplateInstantiator.h"
#include "engine/tween/Tween.h"
#include "game/data/MetaInfo.h"

namespace holm {

namespace {

constexpr int kRandomCars = 4;
// Wheel turn per unit driven: a wheel of about half a metre's radius.
constexpr float kWheelDegreesPerUnit = 114;

void DressSeeThrough(GameObject& part) {
  static const auto seeThrough = RenderAssets::LoadMaterial("Materials/Bus_Ghost");
  part.SetLayer(Layers::NameToLayer("Ghost"));
  if (auto* look = part.GetComponent<MeshRenderer>()) look->materials = {seeThrough};
}

}  // namespace

void GhostObject::Describe(ComponentTypeBuilder<GhostObject>& t) { t.Field("carIndex", &GhostObject::carIndex); }

void GhostObject::SetCar(int pCarIndex) {
  KillMoves();
  seqPos = Tween::NewSequence();
  seqRot = Tween::NewSequence();
  seqTire = Tween::NewSequence();
  const int count = static_cast<int>(MetaInfo::playerCarList.size());
  // An index outside the car list, such as -1, is replaced by a draw from the first entries, so
  // carIndex holds the car really shown.
  carIndex = pCarIndex >= 0 && pCarIndex < count ? pCarIndex : Random::Global().Range(0, kRandomCars);
  if (GameObject* old = carObject.Get()) DestroyImmediate(old);
  carObject = Instantiate(std::string("Prefabs/InGame/Object/") + MetaInfo::playerCarList[carIndex], &transform());
  GameObject* car = carObject.Get();
  if (!car) return;
  DressSeeThrough(*car);
  for (Transform* part : LookParts()) DressSeeThrough(part->gameObject());
}

std::vector<Transform*> GhostObject::LookParts() const {
  std::vector<Transform*> parts;
  if (GameObject* car = carObject.Get())
    for (Transform* child : car->transform().children())
      if (child->gameObject().name != "Shadow") parts.push_back(child);
  return parts;
}

std::vector<Transform*> GhostObject::Wheels() const {
  // Our car models carry their body beside the wheels; only the wheels roll.
  std::vector<Transform*> wheels;
  // Position 0 makes this a prefix test: "WheelFL" counts as a wheel, "SpareWheel" does not.
  for (Transform* part : LookParts())
    if (part->gameObject().name.rfind("Wheel", 0) == 0) wheels.push_back(part);
  return wheels;
}

int GhostObject::SetAnimation(int pFrame, float animationTime) {
  KillMoves();
  // An end frame of -1 means the record has no such end. The clear is tested first, so it wins
  // when both frames are reached.
  if (recordCar.gameClearFrame != -1 && pFrame >= recordCar.gameClearFrame) return kCleared;
  if (recordCar.gameOverFrame != -1 && pFrame >= recordCar.gameOverFrame) return kOut;
  const auto& positions = recordCar.listPosition;
  const auto& angles = recordCar.listEulerAngles;
  if (positions.empty()) return kPastLastSample;
  const int last = static_cast<int>(positions.size()) - 1;
  const int sample = std::clamp(pFrame, 0, last);
  Transform& self = transform();
  // Measured from where the ghost stands now, so a move cut short is made up in the next one. The
  // sign follows the facing: 0.5 units forward turns the wheels 57 degrees, and backing up turns
  // them the other way.
  const float driven = glm::dot(positions[sample] - self.position(), self.forward());
  moveDistance += driven;
  seqPos = Tween::NewSequence();
  seqPos.Append(Tween::Move(self, positions[sample], animationTime).SetEase(Ease::Linear));
  seqTire = Tween::NewSequence();
  for (Transform* wheel : Wheels())
    seqTire.Join(
        Tween::LocalRotate(*wheel, Vec3(driven * kWheelDegreesPerUnit, 0, 0), animationTime, RotateMode::LocalAxisAdd)
            .SetEase(Ease::Linear));
  seqRot = Tween::NewSequence();
  if (sample < static_cast<int>(angles.size()))
    seqRot.Append(Tween::Rotate(self, angles[sample], animationTime).SetEase(Ease::Linear));
  // With 10 samples, frame 9 still counts as moving; frame 12 is clamped to sample 9 and reports
  // the end.
  return pFrame <= last ? kMoving : kPastLastSample;
}

void GhostObject::KillMoves() {
  for (Sequence* sequence : {&seqPos, &seqRot, &seqTire}) sequence->Kill();
}

void GhostObject::OnDestroy() { KillMoves(); }

}  // namespace holm
