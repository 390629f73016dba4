// holm_cargallery: photographs the car and bus templates, to check how they look.
//   SDL_VIDEODRIVER=offscreen holm_cargallery OUTDIR
// Writes OUTDIR/<template>.png for every car and bus, OUTDIR/cars.png (the eighteen player cars)
// OUTDIR/buses.png and OUTDIR/ghost.png (a ghost car beside a solid one)
// and OUTDIR/lamps.png (brake lamps and an indicator lit).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "CarGallery.h"
#include "engine/app/launch/App.h"
#include "engine/render/RenderAssets.h"
#include "engine/resources/ResourceStore.h"
#include "engine/template/Template.h"

using namespace holm;

namespace {
const std::vector<std::string> kPlayerCars = {
    "Car_Compact1", "Car_Compact4", "Car_Compact2", "Car_Hybrid1", "Car_Pickup1",  "Car_Pickup2",
    "Car_Pickup3",  "Car_Sedan1",   "Car_Compact6", "Car_Taxi1",   "Car_Compact3", "Car_Sedan2",
    "Car_Sedan3",   "Car_SUV1",     "Car_Compact5", "Car_Hybrid2", "Car_Sedan4",   "Car_Van1"};

std::vector<std::string> Buses() {
  std::vector<std::string> names;
  for (int i = 1; i <= 16; ++i) names.push_back((i < 10 ? "Bus_0" : "Bus_") + std::to_string(i));
  return names;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: holm_cargallery OUTDIR\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  App::RegisterEngineComponents();
  ResourceStore& store = ResourceStore::Get();
  store.Mount(HOLM_ASSETS_DIR);
  Template::InstallLoader(store);
  RenderAssets::Register(store);

  Engine engine;
  auto render = RenderSystem::CreateOffscreen(1600, 900);
  if (!render) {
    std::fprintf(stderr, "holm_cargallery: no offscreen GLES 3 context\n");
    return 1;
  }
  engine.AddSystem(render.get());
  std::error_code ec;
  std::filesystem::create_directories(out, ec);

  CarGallery gallery(engine, *render);
  int failures = 0;
  const std::vector<std::string> buses = Buses();
  for (const auto* list : {&kPlayerCars, &buses})
    for (const std::string& name : *list)
      if (!gallery.ShootOne(name, (out / (name + ".png")).string())) ++failures;
  if (!gallery.ShootLamps("Car_Hybrid2", (out / "lamps.png").string())) ++failures;
  if (!gallery.ShootGhost("Car_Sedan1", (out / "ghost.png").string())) ++failures;
  if (!gallery.ShootGrid(kPlayerCars, 6, 3.4f, 7.f, (out / "cars.png").string())) ++failures;
  if (!gallery.ShootGrid(buses, 4, 4.5f, 14.f, (out / "buses.png").string())) ++failures;
  return failures == 0 ? 0 : 1;
}
