/*
 * Sets car templates on a 400 by 400 asphalt ground and has the studio photograph them. Each Shoot
 * method starts with Clear, which swaps the shared "Cars" parent for an empty one, fills it
 * through Place, and passes eye, target and file name to the studio. The cars of one picture are
 * thus gone before the next, while the ground stays.
 */
#include "CarLineup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/Layers.h"
#include "engine/template/TemplateInstantiator.h"

namespace holm {

CarLineup::CarLineup(LookStudio& studio) : _studio(studio) {
  MeshBuilder ground;
  MeshPrimitives::Plane(ground, Vec2(400, 400));
  GameObject* road = GameObject::Create("Ground");
  auto* look = road->AddComponent<MeshRenderer>();
  look->mesh = ground.Build();
  look->materials = {RenderAssets::LoadMaterial("Materials/Asphalt")};
}

void CarLineup::Clear() {
  if (GameObject* old = _cars.Get()) DestroyImmediate(old);
  _cars = GameObject::Create("Cars");
}

GameObject* CarLineup::Place(const std::string& name, const Vec3& position) {
  // Needs the parent that Clear creates, so Clear must have run before.
  GameObject* car = Instantiate("Prefabs/InGame/Object/" + name, &_cars.Get()->transform());
  if (!car) {
    Log::Error("holm_look: no car template {}", name);
    return nullptr;
  }
  car->transform().SetLocalPosition(position);
  return car;
}

bool CarLineup::ShootOne(const std::string& name, const std::string& fileName) {
  Clear();
  if (!Place(name, Vec3(0))) return false;
  // Only a name that starts with "Bus_" gets the longer distance. Any other puts the eye at
  // (-6.05, 3.52, 8.25), the direction below times 11.
  const float reach = name.rfind("Bus_", 0) == 0 ? 25.f : 11.f;
  return _studio.Shoot(Vec3(-0.55f, 0.32f, 0.75f) * reach, Vec3(0, 0.8f, 0), fileName);
}

bool CarLineup::ShootLamps(const std::string& name, const std::string& fileName) {
  Clear();
  GameObject* car = Place(name, Vec3(0));
  if (!car) return false;
  // The lamp groups are looked up under the car's first child. A group that is not found is passed
  // over and the picture is still taken.
  for (const char* group : {"break", "left"})
    if (Transform* lamps = car->transform().GetChild(0)->Find(group)) lamps->gameObject().SetActive(true);
  return _studio.Shoot(Vec3(-4, 3, -7), Vec3(0, 0.7f, 0), fileName);
}

bool CarLineup::ShootGhost(const std::string& name, const std::string& fileName) {
  Clear();
  GameObject* ghost = Place(name, Vec3(-1.4f, 0, 0));
  if (!ghost || !Place(name, Vec3(1.4f, 0, 0))) return false;
  // As the ghost set-up dresses it: the model and its direct children, all but the shadow.
  const auto seeThrough = RenderAssets::LoadMaterial("Materials/Bus_Ghost");
  std::vector<GameObject*> parts{ghost};
  for (Transform* child : ghost->transform().children())
    if (child->gameObject().name != "Shadow") parts.push_back(&child->gameObject());
  for (GameObject* part : parts) {
    part->SetLayer(Layers::NameToLayer("Ghost"));
    // The whole material list shrinks to the one ghost material; a part without a renderer only
    // changes layer.
    if (auto* look = part->GetComponent<MeshRenderer>()) look->materials = {seeThrough};
  }
  return _studio.Shoot(Vec3(-6, 4.5f, 9), Vec3(0, 0.7f, 0), fileName);
}

bool CarLineup::ShootGrid(const std::vector<std::string>& names, int perRow, float spacingX, float spacingZ,
                          const std::string& fileName) {
  Clear();
  bool all = true;
  // Rounds up so that a part-filled row counts: 18 cars at 6 per row give 23 / 6 = 3 rows.
  // `perRow` must be above zero.
  const int rows = (static_cast<int>(names.size()) + perRow - 1) / perRow;
  for (size_t i = 0; i < names.size(); ++i) {
    const int column = static_cast<int>(i) % perRow, row = static_cast<int>(i) / perRow;
    // Centres the grid on the origin, with the first row nearest the camera. Six per row at 3.4
    // run from x = -8.5 to 8.5, and three rows at 7 stand at z = 7, 0 and -7.
    const Vec3 spot((column - (perRow - 1) * 0.5f) * spacingX, 0, ((rows - 1) * 0.5f - row) * spacingZ);
    all &= Place(names[i], spot) != nullptr;
  }
  // The larger extent sets the camera distance, with depth weighted by 0.55: 4 per row at 4.5 and
  // 4 rows at 14 compare 18 with 30.8, so depth decides.
  const float width = std::max(perRow * spacingX, rows * spacingZ * 0.55f);
  // Shoot stands to the left of &&, so the picture is taken even when a car is missing; the result
  // is still false.
  return _studio.Shoot(Vec3(-0.1f * width, 0.95f * width, 1.1f * width), Vec3(0, 0, 0.04f * width), fileName) && all;
}

}  // namespace holm
