// The scene walk behind every frame, checked through the null renderer: culling, batching, camera
// order and placement, and the components that feed it.
#include <gtest/gtest.h>

#include "RenderDemoScenes.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneRenderer.h"

using namespace holm;

class SceneRendering : public ::testing::Test {
 protected:
  void SetUp() override {
    RenderDemoScenes::Prepare();
    system = RenderSystem::CreateHeadless(1280, 720);
    engine.AddSystem(system.get());
    MeshBuilder b;
    MeshPrimitives::Box(b, Vec3(1));
    box = b.Build();
    paint = RenderDemoScenes::MakeMaterial(Vec4(1, 0, 0, 1));
  }
  // The engine was handed a bare pointer, and members die in reverse order, so the system goes
  // before the engine. Taking it out here keeps the engine from holding a pointer to a dead
  // system.
  void TearDown() override { engine.RemoveSystem(system.get()); }

  // The object's name matters, since Camera::main() prefers it. By default the camera looks along
  // +z from the origin, so z in the tests is depth.
  Camera* AddCamera(const Vec3& position = Vec3(0), const Vec3& target = Vec3(0, 0, 10)) {
    GameObject* go = GameObject::Create("MainCamera");
    go->transform().SetPosition(position);
    go->transform().LookAt(target);
    return go->AddComponent<Camera>();
  }
  GameObject* AddBox(const Vec3& position) { return RenderDemoScenes::AddMesh("Box", box, paint, position); }
  const FrameStats& Frame() {
    engine.Frame(1 / 60.f);
    return system->lastFrameStats();
  }

  Engine engine;
  std::unique_ptr<RenderSystem> system;
  std::shared_ptr<Mesh> box;
  std::shared_ptr<Material> paint;
};

TEST_F(SceneRendering, DemoSceneRunsHeadlessWithTheNullRenderer) {
  RenderDemoScenes::BuildBenchScene();
  engine.RunFrames(30);
  const FrameStats& stats = system->lastFrameStats();
  EXPECT_TRUE(system->headless());
  // Headless frames are drawn only when asked for, so this is the first picture the mirrors get.
  // Had the earlier frames been drawn, the mirrors would be taking turns and the count would be
  // two.
  EXPECT_EQ(stats.views, 3) << "the screen and two mirrors";
  EXPECT_GT(stats.drawCalls, 10);
  EXPECT_GT(stats.instances, 250);
  LogCapture log;
  EXPECT_FALSE(system->SaveScreenshot("/tmp/holm_headless.png"));
  EXPECT_TRUE(log.Contains("no pixels"));
}

TEST_F(SceneRendering, SharedMeshAndMaterialGoOutAsOneInstancedDraw) {
  AddCamera();
  // The boxes run from x = -5 to 4, inside the half width of about 10 in view at this depth. A box
  // has 12 triangles, so ten make 120; the sky adds a draw call but no instances or triangles.
  for (int i = 0; i < 10; ++i) AddBox(Vec3(i - 5.f, 0, 10));
  const FrameStats& stats = Frame();
  EXPECT_EQ(stats.drawCalls, 2) << "the sky and one batch";
  EXPECT_EQ(stats.instances, 10);
  EXPECT_EQ(stats.triangles, 120);
}

TEST_F(SceneRendering, OnlyVisibleEnabledRenderersOnSeenLayersAreDrawn) {
  Camera* camera = AddCamera();
  AddBox(Vec3(0, 0, 10));
  AddBox(Vec3(0, 0, -10));              // behind
  AddBox(Vec3(0, 0, 2000));             // past the far plane
  AddBox(Vec3(40, 0, 10));              // outside the side planes
  AddBox(Vec3(0, 0, 12))->SetLayer(8);  // a layer the camera will not see
  AddBox(Vec3(0, 1, 12))->GetComponent<MeshRenderer>()->SetEnabled(false);
  GameObject* doomed = AddBox(Vec3(1, 0, 12));
  // Only layer 8 leaves the mask, so of the seven boxes just the first is drawn. Restoring the
  // mask brings back the layer 8 box for a count of two; the disabled and the destroyed one stay
  // out.
  camera->cullingMask = kAllLayers & ~Layers::Bit(8);
  DestroyImmediate(doomed);
  EXPECT_EQ(Frame().instances, 1);
  camera->cullingMask = kAllLayers;
  EXPECT_EQ(Frame().instances, 2);
}

TEST_F(SceneRendering, CamerasDrawTextureTargetsFirstThenByDepth) {
  auto named = [&](const char* name, float depth, bool toTexture) {
    GameObject* go = GameObject::Create(name);
    auto* c = go->AddComponent<Camera>();
    c->depth = depth;
    if (toTexture) c->targetTexture = std::make_shared<RenderTexture>(64, 32);
    return c;
  };
  // Created in the reverse of the expected order, so creation order cannot pass for sorting. The
  // mirror has the highest depth and still goes first, because a screen view may show its texture
  // and needs the picture ready.
  Camera* screenHigh = named("ScreenHigh", 5, false);
  Camera* screenLow = named("ScreenLow", -1, false);
  Camera* mirror = named("Mirror", 10, true);
  EXPECT_EQ(SceneRenderer::CamerasInOrder(), (std::vector<Camera*>{mirror, screenLow, screenHigh}));
  screenLow->SetEnabled(false);
  EXPECT_EQ(SceneRenderer::CamerasInOrder(), (std::vector<Camera*>{mirror, screenHigh}));
  EXPECT_EQ(Frame().views, 2);
}

TEST_F(SceneRendering, CameraProjectsPointsAndFlipsForMirrors) {
  Camera* camera = AddCamera();
  // The z of a screen point is the depth in world units, here 10, not a depth-buffer value from 0
  // to 1.
  const Vec3 centre = camera->WorldToScreenPoint(Vec3(0, 0, 10));
  EXPECT_NEAR(centre.x, 640, 1e-3);
  EXPECT_NEAR(centre.y, 360, 1e-3);
  EXPECT_NEAR(centre.z, 10, 1e-4);
  EXPECT_GT(camera->WorldToScreenPoint(Vec3(1, 1, 10)).x, 640) << "+x is to the right";
  EXPECT_GT(camera->WorldToScreenPoint(Vec3(1, 1, 10)).y, 360) << "+y is up";
  // Vertical field of view: a point at the top edge of the view.
  const float top = 10 * std::tan(30 * kDeg2Rad);
  // Half of the 60 degree view puts the top edge 10 * tan 30 = 5.77 up. Screen y grows upward, so
  // that is 720 and not 0.
  EXPECT_NEAR(camera->WorldToScreenPoint(Vec3(0, top, 10)).y, 720, 1e-2);
  const Ray ray = camera->ScreenPointToRay(Vec2(camera->WorldToScreenPoint(Vec3(3, -2, 10))));
  // Follows the ray to the plane z = 10. Dividing by direction.z gives the right distance wherever
  // the ray starts and whatever the length of its direction.
  const Vec3 hit = ray.origin + ray.direction * ((10 - ray.origin.z) / ray.direction.z);
  EXPECT_NEAR(hit.x, 3, 1e-3);
  EXPECT_NEAR(hit.y, -2, 1e-3);
  camera->flipHorizontal = true;
  EXPECT_LT(camera->WorldToScreenPoint(Vec3(1, 1, 10)).x, 640) << "a mirror shows +x on the left";
  // Mirroring the picture reverses the winding of triangles on screen, so the view has to swap
  // which faces are culled or the front ones would vanish.
  EXPECT_TRUE(SceneRenderer::ViewFor(*camera).invertCulling);
  // A half-width viewport keeps the picture's proportions.
  camera->rect = Vec4(0.5f, 0, 0.5f, 1);
  EXPECT_FLOAT_EQ(camera->aspect(), 640.f / 720.f);
  EXPECT_EQ(camera->pixelRect(), Vec4(640, 0, 640, 720));
}

TEST_F(SceneRendering, CameraMainPrefersTheObjectNamedMainCamera) {
  GameObject* other = GameObject::Create("Other");
  other->AddComponent<Camera>()->depth = -10;
  EXPECT_EQ(Camera::main(), other->GetComponent<Camera>());
  Camera* main = AddCamera();
  EXPECT_EQ(Camera::main(), main);
}

TEST_F(SceneRendering, OwnMaterialCopyLeavesTheSharedOneAlone) {
  GameObject* a = AddBox(Vec3(0, 0, 10));
  GameObject* b = AddBox(Vec3(1, 0, 10));
  // Asking for material() gives this renderer its own copy, which MaterialFor(0) then returns.
  // Writing to the shared material would have changed both boxes.
  a->GetComponent<MeshRenderer>()->material().offset = Vec2(1.f / 3, 0.6f);
  EXPECT_EQ(paint->offset, Vec2(0));
  EXPECT_EQ(b->GetComponent<MeshRenderer>()->sharedMaterial(), paint);
  EXPECT_EQ(a->GetComponent<MeshRenderer>()->MaterialFor(0).offset, Vec2(1.f / 3, 0.6f));
  AddCamera();
  EXPECT_EQ(Frame().drawCalls, 3) << "different materials cannot share a draw";
}

TEST_F(SceneRendering, BlobShadowLiesFlatUnderItsObjectFollowingTheHeading) {
  GameObject* car = GameObject::Create("Car");
  car->transform().SetPosition(Vec3(5, 2, 5));
  // Pitch and roll must not tilt the shadow; only the yaw of 90 turns it, to face +x.
  car->transform().SetEulerAngles(Vec3(20, 90, 10));
  auto* shadow = car->AddComponent<BlobShadow>();
  shadow->size = Vec2(2, 4);
  auto corners = shadow->Corners();
  ASSERT_TRUE(corners);
  for (const Vec3& c : *corners) EXPECT_NEAR(c.y, 2 + shadow->lift, 1e-5f);
  // Heading +x: the long side runs along x.
  EXPECT_NEAR((*corners)[0].x, 7, 1e-4f);
  // A length of 4 around x = 5 puts the ends at 7 and 3; corners 0 and 1 lie the width of 2 apart
  // in z.
  EXPECT_NEAR((*corners)[2].x, 3, 1e-4f);
  EXPECT_NEAR(std::abs((*corners)[0].z - (*corners)[1].z), 2, 1e-4f);
  // Without a probe the shadow sat at the object's own height, 2. The probe supplies the ground
  // height instead, 0.5 at x = 5, and the lift is added to that. Past x = 10 it finds nothing, so
  // at x = 20 there are no corners.
  BlobShadow::SetGroundProbe([](const Vec3& from, float) -> std::optional<float> {
    if (from.x > 10) return std::nullopt;
    return 0.5f;
  });
  EXPECT_NEAR((*shadow->Corners())[0].y, 0.5f + shadow->lift, 1e-5f);
  car->transform().SetPosition(Vec3(20, 2, 5));
  EXPECT_FALSE(shadow->Corners()) << "nothing below: no shadow";
  // The probe is static and would carry over into later tests.
  BlobShadow::SetGroundProbe(nullptr);
}

namespace {
// Writes down what a view draws, in order.
class RecordingRenderer : public IRenderer {
 public:
  bool drawsPixels() const override { return false; }
  std::string description() const override { return "recorder"; }
  // Starting over here means calls holds the latest drawn frame alone.
  void BeginFrame(int, int) override { calls.clear(); }
  void BeginView(const ViewSetup&) override { calls.push_back("view"); }
  void DrawSky() override { calls.push_back("sky"); }
  void DrawInstances(const InstanceBatch& b) override { calls.push_back(b.material->name); }
  void DrawDynamic(const DynamicBatch& b) override { calls.push_back(b.material->name); }
  void EndView() override {}
  void BlitToScreen(const RenderTexture&) override { calls.push_back("blit"); }
  void EndFrame() override {}
  bool ReadPixels(const RenderTexture*, Image&) override { return false; }
  std::vector<std::string> calls;
};
}  // namespace

TEST_F(SceneRendering, ViewsDrawOpaqueNearFirstThenSkyShadowsAndGlassFarFirst) {
  auto named = [](const char* name, bool transparent) {
    auto m = RenderDemoScenes::MakeMaterial(Vec4(1, 1, 1, transparent ? 0.5f : 1), ShaderKind::Lit, transparent);
    m->name = name;
    return m;
  };
  AddCamera();
  RenderDemoScenes::AddMesh("FarWall", box, named("far", false), Vec3(0, 0, 40));
  RenderDemoScenes::AddMesh("NearWall", box, named("near", false), Vec3(0, 0, 5));
  RenderDemoScenes::AddMesh("NearGlass", box, named("nearGlass", true), Vec3(1, 0, 8));
  RenderDemoScenes::AddMesh("FarGlass", box, named("farGlass", true), Vec3(-1, 0, 30));
  GameObject::Create("Car", nullptr)->AddComponent<BlobShadow>()->transform().SetPosition(Vec3(0, 0, 10));
  // The fixture's system steps aside so that the recorder alone serves the engine. The recorder is
  // a local, so it has to be removed before the test returns, and the fixture's system put back
  // for TearDown to remove.
  engine.RemoveSystem(system.get());
  RenderSystem recorded(nullptr, nullptr, std::make_unique<RecordingRenderer>());
  engine.AddSystem(&recorded);
  engine.Frame(1 / 60.f);
  recorded.DrawPendingFrame();
  const auto& calls = static_cast<RecordingRenderer&>(recorded.renderer()).calls;
  // Near opaque surfaces first let the depth test reject what they hide, and the sky then fills
  // only uncovered pixels. Blended surfaces need what lies behind them drawn already, so shadow
  // and glass follow, the glass at 30 before the glass at 8.
  EXPECT_EQ(calls, (std::vector<std::string>{"view", "near", "far", "sky", "BlobShadow", "farGlass", "nearGlass"}));
  engine.RemoveSystem(&recorded);
  engine.AddSystem(system.get());
}

TEST_F(SceneRendering, HeadlessFramesWalkNothingUntilADrawIsAskedFor) {
  AddCamera();
  AddBox(Vec3(0, 0, 10));
  engine.RemoveSystem(system.get());
  RenderSystem recorded(nullptr, nullptr, std::make_unique<RecordingRenderer>());
  const auto& calls = static_cast<RecordingRenderer&>(recorded.renderer()).calls;
  engine.AddSystem(&recorded);
  engine.RunFrames(3);
  EXPECT_TRUE(calls.empty()) << "frames passed without anyone looking";
  recorded.DrawPendingFrame();
  EXPECT_EQ(calls, (std::vector<std::string>{"view", paint->name, "sky"}));
  recorded.DrawPendingFrame();
  EXPECT_EQ(calls.size(), 3u) << "one frame is drawn once";
  engine.RemoveSystem(&recorded);
  engine.AddSystem(system.get());
}

TEST_F(SceneRendering, MirrorsTakeTurnsOnceTheyHaveAPictureOfTheirSize) {
  AddCamera();
  std::vector<Camera*> mirrors;
  for (const char* name : {"MirrorL", "MirrorR"}) {
    mirrors.push_back(GameObject::Create(name)->AddComponent<Camera>());
    mirrors.back()->targetTexture = std::make_shared<RenderTexture>(64, 32);
  }
  // Reading the counts after each frame gets that frame drawn. The first has 1 + 2 views, since a
  // mirror without a picture does not wait for its turn; later ones have 1 + 1.
  EXPECT_EQ(Frame().views, 3) << "every mirror gets a first picture";
  EXPECT_EQ(Frame().views, 2) << "then one of the two each frame";
  EXPECT_EQ(Frame().views, 2);
  for (Camera* mirror : mirrors) mirror->targetTexture->Resize(128, 64);
  EXPECT_EQ(Frame().views, 3) << "a resized mirror is drawn at once";
}

TEST_F(SceneRendering, SurfacesWhollyPastTheFogAreLeftOut) {
  AddCamera();
  const float end = SceneLook{}.fogEnd;
  AddBox(Vec3(0, 0, end - 5));           // fading, still seen
  AddBox(Vec3(0, 0, end + 5));           // the fog's colour only
  // Fog goes by depth, not distance. With an end of 100, say, this box is at x = 50 and z = 95:
  // about 107 away but only 95 deep, so it is still drawn.
  AddBox(Vec3(end * 0.5f, 0, end - 5));  // further than the fog's end, yet not as deep
  // The fog switch belongs to the material, so the lamp needs one of its own; clearing it on paint
  // would change the other boxes too.
  auto clear = RenderDemoScenes::MakeMaterial(Vec4(1));
  clear->fog = false;
  RenderDemoScenes::AddMesh("Lamp", box, clear, Vec3(0, 1, end + 5));  // not fogged: seen
  EXPECT_EQ(Frame().instances, 3);
  GameObject::Create("Look")->AddComponent<RenderSettings>()->look.fog = false;
  EXPECT_EQ(Frame().instances, 4) << "without fog everything in the frustum is drawn";
}

TEST_F(SceneRendering, ALargeMeshDrawsOnlyItsCellsInViewNeighboursAsOneDraw) {
  AddCamera();
  MeshBuilder b;
  for (float z : {10.f, 50.f, -60.f}) {  // two ahead in neighbouring squares, one behind
    // The transform goes into the vertices, making one mesh of three boxes. The first two are
    // exactly one cell edge of 40 apart and so fall in neighbouring cells.
    b.SetTransform(glm::translate(Mat4(1), Vec3(5, 0, z)));
    MeshPrimitives::Box(b, Vec3(1));
  }
  std::shared_ptr<Mesh> street = b.Build();
  street->SortIntoCells(40);
  ASSERT_EQ(street->cells(0).size(), 3u);
  RenderDemoScenes::AddMesh("Street", street, paint, Vec3(0));
  const FrameStats& stats = Frame();
  // Two boxes of 12 triangles make 24, where the whole mesh would be 36.
  EXPECT_EQ(stats.triangles, 24) << "the box behind the camera is left out";
  EXPECT_EQ(stats.drawCalls, 2) << "the sky and the two boxes ahead in one range";
}
