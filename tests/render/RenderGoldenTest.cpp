// Real pixels from GLES on an offscreen surface (llvmpipe where there is no GPU).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>

#include "GoldenImage.h"
#include "RenderDemoScenes.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

using namespace holm;

namespace {

// Scenes built in code are drawn by the real GLES renderer, read back as images and either
// compared with stored pictures or probed pixel by pixel. Most tests share a fixture that owns the
// engine and a render system of this size: they build a scene, run frames and then look at the
// result. The shader fallback and window tests set up their own, as they need other shaders or
// another size. Without an offscreen context the tests skip.
constexpr int kWidth = 480;
constexpr int kHeight = 270;
const char* kNoContext = "no offscreen OpenGL ES 3 context here (SDL offscreen driver or EGL missing); skipped";

// While the pixels are scanned x holds the sum of their columns, and only at the end their mean:
// columns 10, 20 and 30 add up to 60 and give 20.
struct Centroid {
  double x = 0;
  long long count = 0;
};

// Mean column of the pixels that `match` accepts.
template <typename Match>
Centroid ColumnsOf(const Image& image, Match match) {
  Centroid c;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (match(image.At(x, y))) {
        c.x += x;
        ++c.count;
      }
  // With no match x stays 0, which looks like a real column, so callers check count first.
  if (c.count) c.x /= c.count;
  return c;
}

// A camera at the origin looking at a flat square filling the view, fog off, black behind.
void BuildFacingQuad(std::shared_ptr<Material> material) {
  GameObject* settings = GameObject::Create("Look");
  // Fog would mix its own colour into the quad and spoil the exact colour checks.
  settings->AddComponent<RenderSettings>()->look.fog = false;
  GameObject* cam = GameObject::Create("MainCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Vec4(0, 0, 0, 1);
  MeshBuilder b;
  b.SetTransform(Math::TRS(Vec3(0), Math::Euler(-90, 0, 0), Vec3(1)));
  MeshPrimitives::Plane(b, Vec2(6, 6));
  // The square reaches 3 units to each side at a distance of 3, so it covers 45 degrees either way
  // from the centre, where the tests read their pixel.
  RenderDemoScenes::AddMesh("Quad", b.Build(), std::move(material), Vec3(0, 0, 3));
}

}  // namespace

class RenderGolden : public ::testing::Test {
 protected:
  void SetUp() override {
    RenderDemoScenes::Prepare();
    system = RenderSystem::CreateOffscreen(kWidth, kHeight);
    if (!system) GTEST_SKIP() << kNoContext;
    engine.AddSystem(system.get());
  }
  // The engine was given a bare pointer, and system, declared after engine, is destroyed first, so
  // it must be taken out before the members go.
  void TearDown() override { engine.RemoveSystem(system.get()); }

  Image Frames(int count) {
    engine.RunFrames(count);
    Image image;
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
    // function that returns an image.
    EXPECT_TRUE(system->ReadPixels(image));
    return image;
  }

  Engine engine;
  std::unique_ptr<RenderSystem> system;
};

TEST_F(RenderGolden, LitSceneWithBlobShadowsAndFog) {
  RenderDemoScenes::BuildLitScene();
  const Image image = Frames(2);
  EXPECT_EQ(GoldenImage::Check(image, "lit_scene"), "");
}

TEST_F(RenderGolden, GhostCarIsSeeThroughOverTheRoad) {
  RenderDemoScenes::BuildGhostScene();
  const Image withGhost = Frames(2);
  EXPECT_EQ(GoldenImage::Check(withGhost, "ghost_car"), "");

  // Where the ghost's body is, the road still shows: the pixel moves toward light blue but keeps
  // part of the asphalt beneath.
  GameObject* ghost = GameObject::Find("Ghost");
  ASSERT_NE(ghost, nullptr);
  const Vec3 p = Camera::main()->WorldToScreenPoint(ghost->transform().TransformPoint(Vec3(0.4f, 0.97f, 1.5f)));
  // Screen points count y from the bottom and image rows from the top: a y of 100 becomes row 270
  // - 1 - 100 = 169.
  const int x = static_cast<int>(p.x), y = kHeight - 1 - static_cast<int>(p.y);
  const uint8_t* seen = withGhost.At(x, y);
  // The same pixel is drawn again without the ghost, to give the bare road to compare with.
  ghost->SetActive(false);
  const Image without = Frames(1);
  const uint8_t* road = without.At(x, y);
  // If the road's blue is 90, the blue seen through the ghost has to lie between 111 and 229.
  EXPECT_GT(seen[2], road[2] + 20) << "the ghost tints what is behind it";
  EXPECT_LT(seen[2], 230) << "and does not hide it";
  EXPECT_GT(seen[2], seen[0]);
}

TEST_F(RenderGolden, MirrorCameraShowsAFlippedImageOnAQuad) {
  RenderDemoScenes::BuildMirrorScene();
  const Image image = Frames(2);
  EXPECT_EQ(GoldenImage::Check(image, "mirror"), "");

  // Behind the car red stands left and blue right; a mirror keeps them so (an unflipped camera
  // looking back would swap them).
  Camera* mirror = GameObject::Find("MirrorCamera")->GetComponent<Camera>();
  Image reflected;
  // This reads the mirror camera's own texture, not the screen, where the quad shows it in
  // perspective.
  ASSERT_TRUE(system->ReadPixels(reflected, mirror->targetTexture.get()));
  // Their faces toward the mirror are in shade, so tell them by which channel dominates.
  const Centroid red = ColumnsOf(reflected, [](const uint8_t* p) { return p[0] > 40 && p[0] > 2 * (p[1] + p[2]) / 2; });
  // Blue has to beat green by more than 40, which keeps out pale bluish greys: (50, 90, 140)
  // counts, (50, 105, 140) does not.
  const Centroid blue =
      ColumnsOf(reflected, [](const uint8_t* p) { return p[0] < 60 && p[2] > 100 && p[2] > p[1] + 40; });
  // A few stray pixels, or none at all, would make the comparison of the means worthless.
  ASSERT_GT(red.count, 50);
  ASSERT_GT(blue.count, 50);
  EXPECT_LT(red.x, blue.x);
}

TEST_F(RenderGolden, ScreenshotFileHasItsTopRowFirst) {
  // A blue screen with a red top half drawn by a second camera (viewports start at the bottom).
  for (int i = 0; i < 2; ++i) {
    GameObject* go = GameObject::Create(i ? "Top" : "Full");
    auto* camera = go->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = i ? Vec4(1, 0, 0, 1) : Vec4(0, 0, 1, 1);
    // The red camera has to draw second, or the blue one's full-screen clear would wipe out its
    // half.
    camera->depth = static_cast<float>(i);
    // Starting at half the height, 135 of 270 rows up, the viewport covers the upper half of the
    // screen.
    if (i) camera->rect = Vec4(0, 0.5f, 1, 0.5f);
  }
  engine.RunFrames(1);
  const std::string path = (std::filesystem::temp_directory_path() / "holm_screenshot_rows.png").string();
  ASSERT_TRUE(system->SaveScreenshot(path));
  auto saved = Image::ReadPng(path);
  // Removed before the checks, so a failed one leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->width(), kWidth);
  ASSERT_EQ(saved->height(), kHeight);
  // Row 5 lies in the red half and row 265 in the blue one; a file written upside down would swap
  // them.
  EXPECT_EQ(saved->At(5, 5)[0], 255);
  EXPECT_EQ(saved->At(5, 5)[2], 0);
  EXPECT_EQ(saved->At(5, kHeight - 5)[0], 0);
  EXPECT_EQ(saved->At(5, kHeight - 5)[2], 255);
}

namespace {
// A white line one pixel wide down the screen, drawn as the HUD is.
class HairlineOverlay : public IOverlayRenderer {
 public:
  // An odd column is the harder case: at half size the line would span 50.5 to 51 and could not
  // fill a pixel.
  static constexpr int kColumn = 101;
  void RenderOverlay(IRenderer& renderer, int, int height) override {
    _material.shader = ShaderKind::Unlit;
    const float x0 = kColumn, x1 = kColumn + 1, top = static_cast<float>(height);
    // Corners are in screen pixels; from 101 to 102 the quad covers exactly one column over the
    // full height.
    _vertices = {{{x0, 0, 0}}, {{x1, 0, 0}}, {{x1, top, 0}}, {{x0, top, 0}}};
    DynamicBatch batch;
    // The batch only points to the vertices, indices and material, so they are kept as members
    // that outlive the call.
    batch.vertices = _vertices.data();
    batch.vertexCount = 4;
    batch.indices = kIndices;
    batch.indexCount = 6;
    batch.material = &_material;
    // Without this the 3-D scene's depth could hide the line.
    batch.depthTest = false;
    renderer.DrawDynamic(batch);
  }

 private:
  static constexpr uint32_t kIndices[6] = {0, 1, 2, 0, 2, 3};
  Material _material;
  std::vector<DynamicVertex> _vertices;
};
}  // namespace

TEST_F(RenderGolden, LowerSceneScaleKeepsThePictureAndTheOverlaySharp) {
  RenderDemoScenes::BuildLitScene();
  HairlineOverlay hud;
  system->AddOverlay(&hud);
  const Image full = Frames(2);
  system->SetSceneScale(0.5f);
  const Image half = Frames(1);
  // The overlay is a local registered by pointer, so it must be taken out before it goes out of
  // scope.
  system->RemoveOverlay(&hud);
  // The wide tolerance of 48 forgives softened edges, while the narrow one of 2 below proves that
  // the scale had an effect at all.
  EXPECT_LT(GoldenImage::DifferingShare(full, half, 48), 0.1) << "the same scene, only softer";
  EXPECT_GT(GoldenImage::DifferingShare(full, half, 2), 0.0) << "the 3-D view was drawn at half size";
  // Drawn at half size and stretched, a one-pixel line would come out grey.
  for (int y : {10, kHeight / 2, kHeight - 10})
    for (int c = 0; c < 3; ++c) EXPECT_EQ(half.At(HairlineOverlay::kColumn, y)[c], 255) << "row " << y;
}

TEST_F(RenderGolden, MissingTextureShowsMagentaAndLogsOnce) {
  LogCapture log;
  // Messages logged once are remembered for the whole process, so an earlier test could otherwise
  // have used this one up.
  Log::ResetOnce();
  BuildFacingQuad(RenderAssets::LoadMaterial("Materials/Broken_Texture"));
  // The second load must add no second message, which the count of 1 at the end checks.
  RenderAssets::LoadMaterial("Materials/Broken_Texture");
  const Image image = Frames(1);
  const uint8_t* centre = image.At(kWidth / 2, kHeight / 2);
  EXPECT_EQ(centre[0], 255);
  EXPECT_EQ(centre[1], 0);
  EXPECT_EQ(centre[2], 255);
  EXPECT_EQ(log.Count("Textures/DoesNotExist"), 1);
}

TEST(RenderFallback, LitShaderThatFailsToCompileFallsBackToUnlit) {
  RenderDemoScenes::Prepare();
  Engine engine;
  WindowOptions options;
  options.offscreen = true;
  options.width = 64;
  options.height = 64;
  options.maxFps = 0;
  auto window = Window::Create(options);
  if (!window) GTEST_SKIP() << kNoContext;
  auto context = GlesContext::Create(*window);
  if (!context) GTEST_SKIP() << kNoContext;
  // The capture starts before the render system is built, because the shader messages are expected
  // right after its constructor.
  LogCapture log;
  GlesShaderSources sources = GlesShaderSources::Defaults();
  // Only the lit fragment source is broken; the other shaders keep their defaults, so the unlit
  // one is there to fall back to.
  sources.litFragment = "#version 300 es\nthis does not compile\n";
  RenderSystem system(std::move(window), std::move(context), std::make_unique<GlesRenderer>(sources));
  EXPECT_TRUE(log.Contains("Shader 'lit' (fragment) did not compile"));
  EXPECT_TRUE(log.Contains("fall back to the unlit shader"));

  engine.AddSystem(&system);
  BuildFacingQuad(RenderDemoScenes::MakeMaterial(Vec4(0.2f, 0.6f, 0.8f, 1), ShaderKind::Lit));
  engine.RunFrames(1);
  Image image;
  ASSERT_TRUE(system.ReadPixels(image));
  // Unlit: exactly the material's colour, no shading.
  const uint8_t* centre = image.At(32, 32);
  // The colour times 255: 0.2 gives 51, 0.6 gives 153 and 0.8 gives 204, with 1 to spare for
  // rounding.
  EXPECT_NEAR(centre[0], 51, 1);
  EXPECT_NEAR(centre[1], 153, 1);
  EXPECT_NEAR(centre[2], 204, 1);
  engine.RemoveSystem(&system);
}

TEST(RenderWindow, F11TogglesFullscreenAndTheFrameFollowsTheDrawableSize) {
  Engine engine;
  auto system = RenderSystem::CreateOffscreen(320, 200);
  if (!system) GTEST_SKIP() << kNoContext;
  engine.AddSystem(system.get());
  engine.Frame(1 / 60.f);
  EXPECT_EQ(system->width(), 320);
  auto pressF11 = [&] {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_F11;
    // The event names this window as its target, as a real key press would.
    e.key.windowID = SDL_GetWindowID(system->window()->handle());
    SDL_PushEvent(&e);
    // Pushing only queues the event; the frame that follows handles it.
    engine.Frame(1 / 60.f);
  };
  pressF11();
  EXPECT_TRUE(system->window()->fullscreen());
  int w = 0, h = 0;
  // The fullscreen size depends on the display, so the expected value is asked of SDL, not written
  // down.
  SDL_GL_GetDrawableSize(system->window()->handle(), &w, &h);
  EXPECT_EQ(system->width(), w);
  EXPECT_EQ(Camera::screenSize(), Vec2(w, h));
  pressF11();
  EXPECT_FALSE(system->window()->fullscreen());
  SDL_SetWindowSize(system->window()->handle(), 400, 300);
  // The new window size reaches the render system only when a frame runs.
  engine.Frame(1 / 60.f);
  EXPECT_EQ(system->width(), 400);
  EXPECT_EQ(system->height(), 300);
  // SDL's event queue belongs to the whole process, so leftovers would reach the next test.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  engine.RemoveSystem(system.get());
}
