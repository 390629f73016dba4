#pragma once
// One parking space. It counts the car's parking probes inside its trigger, shows in its colours
// whether the car stands correctly, reports the distance to the car, and counts as done when the
// gear lever goes to park while the car stands correctly. A turntable instead turns with the car.
#include <memory>
#include "game/world/GearPosition.h"

#include "engine/render/Material.h"
#include "engine/render/RenderFieldCodecs.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/world/RunControl.h"

namespace holm {

class MeshRenderer;

class ParkingArea : public Behaviour {
 public:
  // Probes of the car: colliders whose parent object has this name.
  static constexpr const char* kProbeParent = "Car_Collider";
  static constexpr int kProbesInside = 4;
  static constexpr int kGearPark = static_cast<int>(GearPosition::P);
  static constexpr float kTurnDegreesPerSecond = 10;
  static constexpr const char* kTutorialTarget = "Prefabs/InGame/Object/Object_TutorialTarget";

  static void Describe(ComponentTypeBuilder<ParkingArea>& t);

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // The car stands correctly: all its probes inside and, where the direction counts, facing the
  // space's way.
  bool targetInCollider() const;
  // Lines and ground in the parked or the normal colours.
  void SetMeterialColor();

  bool isDirection = true;
  bool isRotate = true;
  bool isTutorial = false;
  std::shared_ptr<Material> normalMaterial;
  std::shared_ptr<Material> endMaterial;
  std::shared_ptr<Material> normalBottomMaterial;
  std::shared_ptr<Material> endBottomMaterial;
  int triggerEnterCount = 0;
  Handle<GameObject> targetobject;
  Handle<RunControl> gearButton;
  bool isClear = false;
  bool isCheckTutorial = false;
  float fixCheckDelay = 0.2f;
  float checkDelay = 0;

 private:
  static bool IsProbe(const Collider& collider);
  void LoadMaterials();
  void Paint(GameObject& object, MeshRenderer& renderer, bool parked);
  void OnContentsChanged();
  void PlaceTutorialTarget();
  void ParkWithGear();
  void Turn();
  void ReportDistance();
  GameObject* Target();
};

}  // namespace holm
