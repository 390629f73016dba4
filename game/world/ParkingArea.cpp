/*
 * Counts the car's probes inside the trigger and from that decides whether the car is parked,
 * which drives both the line colours and the mission reports. Trigger events change the count and
 * repaint; Update checks the gear and either finishes the space or, for a rotating one, turns it
 * together with the car. The count, the direction setting and the cached car all feed
 * targetInCollider, so the car has to be looked up before that is asked. A finished space sets
 * isClear, which silences later probe events.
 */
#include "game/world/ParkingArea.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/shell/AudioManager.h"
#include "game/world/ArrowObject.h"
#include "game/world/MissionGroup.h"
#include "game/world/RunReports.h"

namespace holm {

void ParkingArea::Describe(ComponentTypeBuilder<ParkingArea>& t) {
  t.Field("isDirection", &ParkingArea::isDirection).Field("isRotate", &ParkingArea::isRotate);
  t.Field("isTutorial", &ParkingArea::isTutorial).Field("fixCheckDelay", &ParkingArea::fixCheckDelay);
  t.Field("normalMaterial", &ParkingArea::normalMaterial).Field("endMaterial", &ParkingArea::endMaterial);
  t.Field("normalBottomMaterial", &ParkingArea::normalBottomMaterial);
  t.Field("endBottomMaterial", &ParkingArea::endBottomMaterial);
}

bool ParkingArea::IsProbe(const Collider& collider) {
  const Transform* parent = collider.transform().parent();
  // Probes are recognised by their parent's name, so renaming that object would stop the counting.
  return parent && parent->gameObject().name == kProbeParent;
}

void ParkingArea::Start() {
  // Comes before the painting because targetInCollider reads the cached car and does not look it
  // up itself.
  Target();
  gearButton = RunControl::Find("btnGear");
  SetMeterialColor();
  // The first child is shown only for spaces that demand a direction; rotating ones keep theirs as
  // it is.
  if (!isRotate && transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(isDirection);
}

GameObject* ParkingArea::Target() {
  if (!targetobject) targetobject = MissionGroup::PlayerCar();
  return targetobject.Get();
}

bool ParkingArea::targetInCollider() const {
  if (triggerEnterCount < kProbesInside) return false;
  // Without a required direction the probe count alone decides, even if the car has not been
  // found.
  if (!isDirection) return true;
  const GameObject* car = targetobject.Get();
  if (!car) return false;
  // Strictly less than 90 degrees; a tolerance keeps a car turned exactly across from passing on
  // rounding.
  return glm::dot(car->transform().forward(), transform().forward()) > 1e-4f;
}

void ParkingArea::LoadMaterials() {
  // Only empty slots are loaded, so materials set through the registered fields stay.
  if (!normalMaterial) normalMaterial = RenderAssets::LoadMaterial("Materials/Line_Y");
  if (!endMaterial) endMaterial = RenderAssets::LoadMaterial("Materials/Line_G");
  if (!normalBottomMaterial) normalBottomMaterial = RenderAssets::LoadMaterial("Materials/Line_BY");
  if (!endBottomMaterial) endBottomMaterial = RenderAssets::LoadMaterial("Materials/Line_BG");
}

void ParkingArea::SetMeterialColor() {
  LoadMaterials();
  if (isRotate) return;
  const bool parked = targetInCollider();
  // Looks two levels deep at most: a child with its own renderer is painted and its children are
  // skipped, otherwise its direct children are tried. Arrows keep their own material.
  for (Transform* child : transform().children()) {
    GameObject& object = child->gameObject();
    if (object.GetComponent<ArrowObject>()) continue;
    if (auto* renderer = object.GetComponent<MeshRenderer>()) {
      Paint(object, *renderer, parked);
      continue;
    }
    for (Transform* grandchild : child->children())
      if (auto* renderer = grandchild->gameObject().GetComponent<MeshRenderer>())
        Paint(grandchild->gameObject(), *renderer, parked);
  }
}

void ParkingArea::Paint(GameObject& object, MeshRenderer& renderer, bool parked) {
  if (object.name == "light_quad")
    renderer.SetSharedMaterial(parked ? endMaterial : normalMaterial);
  else
    renderer.SetSharedMaterial(parked ? endBottomMaterial : normalBottomMaterial);
}

void ParkingArea::OnTriggerEnter(Collider& other) {
  if (!IsProbe(other)) return;
  ++triggerEnterCount;
  OnContentsChanged();
}

void ParkingArea::OnTriggerExit(Collider& other) {
  if (!IsProbe(other)) return;
  // Must use the same probe test as the enter handler, or the count would drift away from what is
  // inside.
  --triggerEnterCount;
  OnContentsChanged();
}

void ParkingArea::OnDisable() {
  // Probes leaving while the space is switched off send their exits to nobody; they enter again
  // when it is back.
  triggerEnterCount = 0;
}

void ParkingArea::OnContentsChanged() {
  // A done space still hears the probes leave while it is taken down; the run has moved on.
  if (isClear) return;
  SetMeterialColor();
  // The first argument tells whether the car now stands correctly; the unit itself is completed
  // only through the gear in ParkWithGear.
  if (RunReports* reports = RunReports::Find()) reports->RefreshMission(targetInCollider(), false);
}

void ParkingArea::Update() {
  if (!gearButton) gearButton = RunControl::Find("btnGear");
  Target();
  if (isTutorial && !isCheckTutorial) PlaceTutorialTarget();
  if (gearButton && gearButton->GetState() == kGearPark && targetInCollider()) {
    ParkWithGear();
    // A finished space is already marked for destruction and stops here, while a rotating one
    // stays in use and goes on to report its distance.
    if (!isRotate) return;
  }
  ReportDistance();
}

void ParkingArea::PlaceTutorialTarget() {
  // Set before loading, so a missing template is warned about once instead of being tried again
  // every frame.
  isCheckTutorial = true;
  std::shared_ptr<Template> source = Template::Load(kTutorialTarget);
  if (!source || !TemplateInstantiator::Instantiate(*source, &transform()))
    Log::Warn("ParkingArea: no tutorial target {}", kTutorialTarget);
}

void ParkingArea::ParkWithGear() {
  if (isRotate) {
    Turn();
  } else {
    // Set before the object is destroyed, because probe exits can still arrive and must not
    // repaint or report.
    isClear = true;
    // Leaving the group comes before the refresh at the end, so the recount no longer includes
    // this space.
    MissionGroup::Leave(transform());
    AudioManager::Instance()->PlaySFX("Sounds/SFX/GS8");
    Destroy(gameObject());
  }
  if (RunReports* reports = RunReports::Find()) reports->RefreshMission(false, true);
}

void ParkingArea::Turn() {
  // Scaled by frame time, so the turning speed does not depend on the frame rate.
  const Quat turn = Math::AngleAxis(kTurnDegreesPerSecond * Time::deltaTime(), Math::Up);
  const Vec3 pivot = transform().position();
  transform().SetRotation(turn * transform().rotation());
  if (GameObject* car = Target()) {
    Transform& t = car->transform();
    // Rotating the offset from the pivot carries the car around the centre as well as turning it.
    // After a quarter turn, a car 2 units ahead of the pivot stands 2 units to its side.
    t.SetPositionAndRotation(pivot + turn * (t.position() - pivot), turn * t.rotation());
  }
  static const std::string kTurnSound = "Sounds/SFX/Sn4";
  AudioManager* audio = AudioManager::Instance();
  if (!audio->IsPlayingSFX(kTurnSound)) audio->PlaySFX(kTurnSound);
}

void ParkingArea::ReportDistance() {
  GameObject* car = targetobject.Get();
  // A period of zero or less would never use up the saved time, and the loop below would not end.
  if (!car || fixCheckDelay <= 0) return;
  checkDelay += Time::deltaTime();
  while (checkDelay > fixCheckDelay) {
    checkDelay -= fixCheckDelay;
    // This is the straight-line distance between car and space, not a distance along the road.
    if (RunReports* reports = RunReports::Find())
      reports->RefreshGoalMission(glm::length(car->transform().position() - transform().position()), fixCheckDelay);
  }
}

}  // namespace holm
