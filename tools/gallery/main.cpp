// holm_gallery: photographs roads laid out from the road-piece templates, to check how they look.
//   SDL_VIDEODRIVER=offscreen holm_gallery --out shots 4:A1,B3,A2
#include <cstdio>
#include <filesystem>

#include "GalleryOptions.h"
#include "RoadGallery.h"
#include "engine/app/launch/App.h"
#include "engine/core/Random.h"
#include "engine/resources/ResourceStore.h"
#include "engine/template/Template.h"
#include "game/stage/StageComponents.h"
#include "game/world/WorldComponents.h"

using namespace holm;

// Exits with 2 for bad arguments, 1 when there is no offscreen context or when a road or picture
// failed, and 0 otherwise.
int main(int argc, char** argv) {
  std::string error;
  const auto options = GalleryOptions::Parse({argv + 1, argv + argc}, error);
  if (!options) {
    std::fprintf(stderr, "holm_gallery: %s\n%s", error.c_str(), GalleryOptions::Usage().c_str());
    return 2;
  }
  // Component types are registered before any template is loaded or instantiated.
  App::RegisterEngineComponents();
  RegisterWorldComponents();
  RegisterStageComponents();
  ResourceStore& store = ResourceStore::Get();
  // A root that is not a folder is skipped. The generated assets are mounted second and so win
  // over the shipped ones.
  for (const char* root : {HOLM_ASSETS_DIR, HOLM_GENERATED_ASSETS_DIR})
    if (std::filesystem::is_directory(root)) store.Mount(root);
  Template::InstallLoader(store);
  // Seeded before the first road is built, so choices drawn from the global generator repeat for
  // the same --seed.
  Random::Global().Seed(options->seed);

  Engine engine;
  auto render = RenderSystem::CreateOffscreen(options->width, options->height);
  if (!render) {
    std::fprintf(stderr, "holm_gallery: no offscreen GLES 3 context\n");
    return 1;
  }
  engine.AddSystem(render.get());
  std::error_code ec;
  std::filesystem::create_directories(options->outDir, ec);

  RoadGallery gallery(engine, *render, options->sun);
  int failures = 0;
  for (const GalleryRoad& road : options->roads) {
    // An incomplete road counts as one failure but is still photographed, and the remaining roads
    // and views go on.
    if (!gallery.Build(road)) ++failures;
    for (const GalleryView& view : options->views) {
      const auto png = options->outDir / ("roads-L" + std::to_string(road.level) + "-" + view.name + ".png");
      if (!gallery.Shoot(view, png)) ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
