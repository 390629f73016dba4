/*
 * Assembles the demo scenes from game objects whose meshes are built in code or loaded by name.
 * Prepare comes first, because the builders load materials and meshes from the folder it mounts
 * and add components it registers. Each builder then calls small helpers that mostly end in
 * AddMesh, passing shared pointers so that many objects can hold one mesh or material. The
 * builders return nothing; a test that needs an object looks it up by the name given here, such as
 * "Ghost" or "MirrorCamera", so renaming one breaks that lookup.
 */
#include "RenderDemoScenes.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/ResourceStore.h"

namespace holm {

namespace {

// Takes 0xRRGGBB and scales each byte to 0..1: 0x8a6a4a gives about (0.54, 0.42, 0.29).
Vec4 Hex(uint32_t rgb, float alpha = 1) {
  return Vec4(((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha);
}

std::shared_ptr<Mesh> StripMesh(const std::vector<Vec3>& points, float width, float thickness = 0) {
  MeshBuilder b;
  StripOptions o;
  o.width = width;
  o.thickness = thickness;
  MeshPrimitives::Strip(b, points, o);
  return b.Build();
}

std::shared_ptr<Mesh> PlaneMesh(const Vec2& size) {
  MeshBuilder b;
  MeshPrimitives::Plane(b, size);
  return b.Build();
}

// A pastel block with two darker window bands, in vertex colours.
std::shared_ptr<Mesh> BuildingMesh(const Vec3& size, const Vec4& wall) {
  MeshBuilder b;
  b.SetColor(wall);
  // Raised by half its height, the box stands with its foot at y = 0, so callers can place a
  // building at ground level.
  b.SetTransform(Math::TRS(Vec3(0, size.y * 0.5f, 0), Quat(1, 0, 0, 0), Vec3(1)));
  MeshPrimitives::Box(b, size);
  b.SetColor(Vec4(Vec3(wall) * 0.62f, 1));
  // The bands are 0.1 larger than the walls in x and z, so they stand out 0.05 on each side
  // instead of sharing a surface with the wall and flickering. On a building 10 high they are 1
  // high and centred at 4.5 and 7.5.
  for (float level : {0.45f, 0.75f}) {
    b.SetTransform(Math::TRS(Vec3(0, size.y * level, 0), Quat(1, 0, 0, 0), Vec3(1)));
    MeshPrimitives::Box(b, Vec3(size.x + 0.1f, size.y * 0.1f, size.z + 0.1f));
  }
  return b.Build();
}

std::shared_ptr<Mesh> TreeMesh() {
  MeshBuilder b;
  b.SetColor(Hex(0x8a6a4a));
  // The trunk is 2 high and centred at 1, so it runs from 0 to 2. The crown spans 1.6 to 4.0,
  // overlapping the trunk by 0.4 so that no gap shows between them.
  b.SetTransform(Math::TRS(Vec3(0, 1, 0), Quat(1, 0, 0, 0), Vec3(1)));
  MeshPrimitives::Cylinder(b, 0.2f, 2, 6);
  b.SetColor(Hex(0x4f9e4a));
  b.SetTransform(Math::TRS(Vec3(0, 2.8f, 0), Quat(1, 0, 0, 0), Vec3(1)));
  MeshPrimitives::RoundedBox(b, Vec3(2.2f, 2.4f, 2.2f), 0.6f, 1);
  return b.Build();
}

GameObject* AddCamera(const std::string& name, const Vec3& position, const Vec3& target) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(position);
  go->transform().LookAt(target);
  go->AddComponent<Camera>();
  return go;
}

void AddSun() {
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles(Vec3(50, -35, 0));
  sun->AddComponent<Light>();
}

// The ground lies 0.02 below the road so that the two do not compete for depth. Centred at z =
// 120, it runs from z = -280 to 520, beyond both ends of the longest road here.
void AddGround() {
  RenderDemoScenes::AddMesh("Ground", PlaneMesh(Vec2(800, 800)), RenderDemoScenes::MakeMaterial(Hex(0x7cc36b)),
                            Vec3(0, -0.02f, 120));
}

// A two-lanes-each-way road along +z from `from` to `to`: asphalt, median, edge lines, kerbs.
void AddRoad(float from, float to) {
  auto asphalt = RenderAssets::LoadMaterial("Materials/Asphalt");
  const std::vector<Vec3> line{{0, 0, from}, {0, 0, to}};
  RenderDemoScenes::AddMesh("Road", StripMesh(line, 17.4f), asphalt, Vec3(0));
  auto yellow = RenderAssets::LoadMaterial("Materials/Line_Y");
  auto white = RenderDemoScenes::MakeMaterial(Hex(0xf4f4f0), ShaderKind::Unlit);
  auto kerb = RenderDemoScenes::MakeMaterial(Hex(0xc9c9c9));
  auto pavement = RenderDemoScenes::MakeMaterial(Hex(0xdcd6cc));
  for (float side : {-1.f, 1.f}) {
    // Gives a line at distance x on the current side, lifted 0.01 above the asphalt so that paint
    // is not lost in it.
    auto offset = [&](float x) { return std::vector<Vec3>{{side * x, 0.01f, from}, {side * x, 0.01f, to}}; };
    RenderDemoScenes::AddMesh("Median", StripMesh(offset(0.55f), 0.15f), yellow, Vec3(0));
    RenderDemoScenes::AddMesh("Edge", StripMesh(offset(8.45f), 0.15f), white, Vec3(0));
    MeshBuilder dashes;
    StripOptions o;
    o.width = 0.15f;
    // Dashes are 3 long and start 9 apart, leaving gaps of 6. The condition keeps a dash from
    // passing the end: from -30 to 320 the last one starts at 312 and ends at 315. All dashes of a
    // side go into one mesh, so a side adds one object however long the road is.
    for (float z = from; z + 3 < to; z += 9)
      MeshPrimitives::Strip(dashes, {{side * 4.7f, 0.01f, z}, {side * 4.7f, 0.01f, z + 3}}, o);
    RenderDemoScenes::AddMesh("Lane", dashes.Build(), white, Vec3(0));
    // Kerb and pavement continue the asphalt without a gap: its half width is 8.7, the kerb covers
    // 8.7 to 9.1 and the pavement 9.1 to 12.1. Changing one width means moving the others.
    RenderDemoScenes::AddMesh("Kerb", StripMesh(offset(8.9f), 0.4f, 0.15f), kerb, Vec3(0));
    RenderDemoScenes::AddMesh("Pavement", StripMesh(offset(10.6f), 3.f, 0.12f), pavement, Vec3(0));
  }
}

GameObject* AddCar(const Vec3& position, float yaw) {
  GameObject* car = RenderDemoScenes::AddMesh("Car", RenderAssets::LoadMesh("Meshes/Car_Sedan"),
                                              RenderAssets::LoadMaterial("Materials/VertexLit"), position, yaw);
  car->AddComponent<BlobShadow>();
  return car;
}

void AddBuildings(float from, float to, float step) {
  static const uint32_t kPastels[] = {0xf2c6b4, 0xb8d8e8, 0xf3e1a6, 0xc9e4c5, 0xd9c8ec, 0xf0d0dc};
  int i = 0;
  for (float z = from; z < to; z += step)
    for (float side : {-1.f, 1.f}) {
      // Sizes and colours follow from the running index, not from random numbers, so a scene looks
      // the same on each run, as the golden pictures need. Index 5 gives a width of 12 and a
      // height of 10.
      const Vec3 size(8 + (i % 3) * 2.f, 7 + (i * 5 % 4) * 3.f, 9);
      // Adding half the width to 17 keeps the wall that faces the road at 17 on both sides,
      // whatever the building's width.
      RenderDemoScenes::AddMesh("Building", BuildingMesh(size, Hex(kPastels[i % 6])),
                                RenderAssets::LoadMaterial("Materials/VertexLit"),
                                Vec3(side * (17 + size.x * 0.5f), 0, z));
      ++i;
    }
}

// A mirror: a flipped camera at `eye` looking along `look`, shown on a quad of `quadSize`.
void AddMirror(const Vec3& eye, const Vec3& look, const Vec3& quadPosition, const Vec2& quadSize,
               Transform* quadParent) {
  // The camera draws into this texture and the glass shows it, so both hold the same pointer. Its
  // 2:1 shape matches the quads used below (4x2 and 1.2x0.6); another shape would stretch the
  // reflection.
  auto texture = std::make_shared<RenderTexture>(256, 128);
  GameObject* mirrorCamera = AddCamera("MirrorCamera", eye, eye + look);
  auto* camera = mirrorCamera->GetComponent<Camera>();
  camera->targetTexture = texture;
  camera->flipHorizontal = true;
  camera->fieldOfView = 40;
  // The mirror's own glass is on TransparentFX; its camera must not see it.
  camera->cullingMask = kAllLayers & ~Layers::Bit(Layers::NameToLayer("TransparentFX"));
  auto glass = RenderDemoScenes::MakeMaterial(Vec4(1), ShaderKind::Unlit);
  // The texture already holds a rendered view, so the glass adds neither light nor fog of its own.
  glass->texture = texture;
  glass->fog = false;
  MeshBuilder b;
  // The plane is built lying flat, as the ground uses it; this turn stands it upright, facing a
  // viewer on the -z side.
  b.SetTransform(Math::TRS(Vec3(0), Math::Euler(-90, 0, 0), Vec3(1)));
  MeshPrimitives::Plane(b, quadSize);
  GameObject* quad = RenderDemoScenes::AddMesh("MirrorGlass", b.Build(), glass, quadPosition, 0, quadParent);
  quad->SetLayer(Layers::NameToLayer("TransparentFX"));
  MeshBuilder frame;
  // The frame is 0.05 thick and centred 0.03 behind the glass, so its front lies at 0.005, just
  // behind the picture, and only its 0.1 rim shows around it.
  frame.SetTransform(Math::TRS(Vec3(0, 0, 0.03f), Quat(1, 0, 0, 0), Vec3(1)));
  MeshPrimitives::RoundedBox(frame, Vec3(quadSize.x + 0.2f, quadSize.y + 0.2f, 0.05f), 0.02f, 1);
  RenderDemoScenes::AddMesh("MirrorFrame", frame.Build(), RenderDemoScenes::MakeMaterial(Hex(0x2b2f36)), quadPosition,
                            0, quadParent)
      ->SetLayer(Layers::NameToLayer("TransparentFX"));
}

ParticleSystem* AddSparkles(const Vec3& position, int count) {
  GameObject* go = GameObject::Create("Sparkles");
  go->transform().SetPosition(position);
  auto* p = go->AddComponent<ParticleSystem>();
  // With no steady emission, particles come from the burst at the start of each 4 second loop.
  // Lifetimes of 4 to 5 reach into the next loop, and the cap equal to the burst size keeps the
  // two generations together from exceeding `count`.
  p->emissionRate = 0;
  p->startLifetime = Vec2(4, 5);
  p->startSpeed = Vec2(0.5f, 1.5f);
  p->startSize = Vec2(0.25f, 0.45f);
  p->startColor = Hex(0xffc93c);
  p->endColor = Hex(0xffffff, 0.2f);
  p->shape = ParticleShape::Sphere;
  p->radius = 0.5f;
  p->maxParticles = count;
  p->bursts = {{0, count}};
  p->looping = true;
  p->duration = 4;
  p->Play();
  return p;
}

}  // namespace

void RenderDemoScenes::Prepare() {
  RegisterRenderComponents();
  auto& store = ResourceStore::Get();
  // Unmounting first means that repeated calls do not stack mounts and that a folder mounted
  // earlier in the same process cannot supply an asset.
  store.UnmountAll();
  store.Mount(std::string(HOLM_SOURCE_DIR) + "/tests/render/assets");
}

// Each call makes a new material, so a caller may go on to change its fields, as AddMirror does,
// without affecting other objects.
std::shared_ptr<Material> RenderDemoScenes::MakeMaterial(const Vec4& color, ShaderKind shader, bool transparent) {
  auto m = std::make_shared<Material>();
  m->color = color;
  m->shader = shader;
  m->transparent = transparent;
  return m;
}

// Position and yaw are local to `parent`. Only yaw can be given here; an object that needs another
// rotation sets it on the returned object, as the traffic lamps do.
GameObject* RenderDemoScenes::AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh,
                                      std::shared_ptr<Material> material, const Vec3& position, float yaw,
                                      Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(position);
  go->transform().SetLocalEulerAngles(Vec3(0, yaw, 0));
  auto* r = go->AddComponent<MeshRenderer>();
  r->mesh = std::move(mesh);
  r->SetSharedMaterial(std::move(material));
  return go;
}

void RenderDemoScenes::BuildLitScene() {
  AddSun();
  AddCamera("MainCamera", Vec3(1.5f, 5.5f, -11), Vec3(0, 1.2f, 12));
  AddGround();
  AddRoad(-30, 320);
  AddCar(Vec3(2.7f, 0, 3), 0);
  AddCar(Vec3(-6.7f, 0, 14), 180);
  AddCar(Vec3(6.7f, 0, 20), 8);
  AddBuildings(8, 300, 24);
}

void RenderDemoScenes::BuildGhostScene() {
  AddSun();
  AddCamera("MainCamera", Vec3(7, 4.5f, -5), Vec3(1.5f, 0.6f, 5));
  AddGround();
  AddRoad(-20, 80);
  AddCar(Vec3(6.7f, 0, 12), 0);
  // The ghost is added as a plain mesh and not through AddCar, so it gets no blob shadow.
  AddMesh("Ghost", RenderAssets::LoadMesh("Meshes/Ghost_Car"), RenderAssets::LoadMaterial("Materials/Bus_Ghost"),
          Vec3(2.2f, 0, 4), 15);
}

void RenderDemoScenes::BuildMirrorScene() {
  AddSun();
  // This camera stands where the mirror camera does and looks the opposite way. The two blocks at
  // z = -12 are behind it, so they can reach the picture only through the mirror.
  AddCamera("MainCamera", Vec3(0, 2, 0), Vec3(0, 2, 10));
  AddGround();
  AddRoad(-60, 60);
  // Behind the driver: red on the left, blue on the right; the mirror must show them so.
  MeshBuilder red;
  MeshPrimitives::RoundedBox(red, Vec3(2, 2, 2), 0.3f, 2);
  AddMesh("RedBlock", red.Build(), MakeMaterial(Hex(0xff4d4d)), Vec3(-3, 1, -12));
  MeshBuilder blue;
  MeshPrimitives::Cylinder(blue, 1, 3, 16);
  AddMesh("BluePost", blue.Build(), MakeMaterial(Hex(0x3aa0ff)), Vec3(3, 1.5f, -12));
  AddCar(Vec3(2.7f, 0, 12), 0);
  AddMirror(Vec3(0, 2, 0), Vec3(0, 0, -1), Vec3(0, 3.1f, 6), Vec2(4, 2), nullptr);
}

void RenderDemoScenes::BuildBenchScene() {
  AddSun();
  AddCamera("MainCamera", Vec3(1.5f, 5.5f, -11), Vec3(0, 1.2f, 12));
  AddGround();
  AddRoad(-30, 320);
  // 40 cars, 96 buildings, 4 traffic lights of 5 parts, 128 trees, 2 mirrors of 2 parts: with
  // the ground and the road's 11 strips, 300 meshes.
  for (int i = 0; i < 40; ++i) AddCar(Vec3((i % 4 - 1.5f) * 4.f + 0.7f, 0, 2 + i * 7.f), (i % 4) < 2 ? 180.f : 0.f);
  // A step of 6.1 from 8 to 300 gives 48 rows, the last at about 294.7, with one building on each
  // side: the 96 counted above.
  AddBuildings(8, 300, 6.1f);
  auto pole = MakeMaterial(Hex(0x5d6166));
  auto lampColours = {Hex(0xff4d4d), Hex(0xffc93c), Hex(0x3ecf6e)};
  // Pole, head and lamp shapes are built once and shared by the four traffic lights, while each
  // building gets a mesh of its own.
  MeshBuilder poleMesh;
  MeshPrimitives::Cylinder(poleMesh, 0.15f, 6, 8);
  auto poleShape = poleMesh.Build();
  MeshBuilder headMesh;
  MeshPrimitives::RoundedBox(headMesh, Vec3(0.6f, 1.8f, 0.5f), 0.1f, 1);
  auto headShape = headMesh.Build();
  MeshBuilder lampMesh;
  MeshPrimitives::Cylinder(lampMesh, 0.2f, 0.1f, 10);
  auto lampShape = lampMesh.Build();
  for (int i = 0; i < 4; ++i) {
    const Vec3 base((i % 2 ? 9.5f : -9.5f), 0, 30.f + i * 25);
    AddMesh("Pole", poleShape, pole, base + Vec3(0, 3, 0));
    AddMesh("Head", headShape, pole, base + Vec3(0, 6.6f, 0));
    int k = 0;
    for (const Vec4& c : lampColours) {
      // The lamps sit at heights 7.2, 6.6 and 6.0, red on top, within the head's 5.7 to 7.5. At z
      // = -0.3 a lamp 0.1 thick rests on the head's front face at -0.25.
      GameObject* lamp =
          AddMesh("Lamp", lampShape, MakeMaterial(c, ShaderKind::Unlit), base + Vec3(0, 7.2f - k * 0.6f, -0.3f));
      // Tips the cylinder's axis from upright to z, so that its round end faces the oncoming
      // camera.
      lamp->transform().SetLocalEulerAngles(Vec3(90, 0, 0));
      ++k;
    }
  }
  auto tree = TreeMesh();
  auto vertexLit = RenderAssets::LoadMaterial("Materials/VertexLit");
  // Odd trees stand on the right and even ones on the left, 12.5 to 14.5 out, between the
  // pavement's edge at 12.1 and the buildings at 17. Tree 5 stands at x = 14.5, z = 8.
  for (int i = 0; i < 128; ++i)
    AddMesh("Tree", tree, vertexLit, Vec3((i % 2 ? 1 : -1) * (12.5f + (i % 3)), 0, -5 + i * 2.6f));
  AddSparkles(Vec3(-2.7f, 1.5f, 10), 100);
  AddSparkles(Vec3(2.7f, 1.5f, 18), 100);
  GameObject* cockpit = GameObject::Create("Cockpit");
  // The cockpit shares the main camera's position, so the mirror offsets below read as distances
  // from the viewer. The mirror eyes stay in world coordinates: the left glass ends up at (-0.7,
  // 6.4, -7.5) while its camera is at (-1, 5, -11).
  cockpit->transform().SetPosition(Vec3(1.5f, 5.5f, -11));
  AddMirror(Vec3(-1, 5, -11), Vec3(0, 0, -1), Vec3(-2.2f, 0.9f, 3.5f), Vec2(1.2f, 0.6f), &cockpit->transform());
  AddMirror(Vec3(4, 5, -11), Vec3(0, 0, -1), Vec3(2.2f, 0.9f, 3.5f), Vec2(1.2f, 0.6f), &cockpit->transform());
}

// The match is exact, and an unknown name adds nothing. Objects that already exist are not cleared
// first.
bool RenderDemoScenes::Build(const std::string& name) {
  if (name == "lit")
    BuildLitScene();
  else if (name == "ghost")
    BuildGhostScene();
  else if (name == "mirror")
    BuildMirrorScene();
  else if (name == "bench")
    BuildBenchScene();
  else
    return false;
  return true;
}

}  // namespace holm
