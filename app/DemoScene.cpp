/*
 * Answers one scene path by building a small hierarchy in code: a root that carries the reporter,
 * with three cars beneath it that differ in radius and speed.
 */
#include "DemoScene.h"

#include "DemoDriver.h"
#include "DemoReporter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace holm {

bool DemoScene::Build(const std::string& path, Scene& scene) {
  // False means the path belongs to another scene and nothing was created.
  if (path != kPath) return false;
  World& world = World::Current();
  GameObject* root = world.CreateObject("DemoRoot", nullptr, &scene);
  root->AddComponent<DemoReporter>();
  struct Lane {
    const char* name;
    float radius, speed;
  };
  for (const Lane& lane :
       {Lane{"Car_Inner", 8.f, 6.f}, Lane{"Car_Middle", 12.f, 10.f}, Lane{"Car_Outer", 16.f, 14.f}}) {
    // Parented to the root, so each car's local circle is centred on it.
    GameObject* car = world.CreateObject(lane.name, &root->transform(), &scene);
    auto* driver = car->AddComponent<DemoDriver>();
    driver->radius = lane.radius;
    driver->speed = lane.speed;
  }
  return true;
}

}  // namespace holm
