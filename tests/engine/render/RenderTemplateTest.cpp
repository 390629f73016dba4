// Render components written in templates: resources named by path, enums by name, effects with
// their bursts and clips; and copies made from a live tree.
#include <gtest/gtest.h>

#include "RenderDemoScenes.h"
#include "engine/app/Engine.h"
#include "engine/render/Animator.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateInstantiator.h"

using namespace holm;

namespace {
// The Mirror camera and the MirrorGlass material name the same texture path, which lets the test
// check that both resolve to one shared object. Sparkle has playOnAwake off, so its burst waits
// until the test calls Play itself.
const char* kCar = R"({
  "name": "Car", "layer": "Player",
  "components": [
    {"type": "MeshRenderer", "mesh": "Meshes/Car_Sedan", "material": "Materials/Bus_Ghost"},
    {"type": "BlobShadow", "size": [2, 4], "opacity": 0.5}],
  "children": [
    {"name": "Mirror", "components": [{"type": "Camera", "clearFlags": "SolidColor", "fieldOfView": 40,
      "cullingLayers": ["Default", "Player"], "targetTexture": "Textures/Mirror_L", "flipHorizontal": true}]},
    {"name": "MirrorGlass", "components": [{"type": "MeshRenderer", "mesh": {"primitive": "plane", "size": [1, 0.5]},
      "material": {"shader": "Unlit", "texture": "Textures/Mirror_L"}}]},
    {"name": "Sparkle", "components": [{"type": "ParticleSystem", "shape": "Sphere", "looping": false,
      "bursts": [{"time": 0, "count": 12}], "startColor": "#ffc93cff", "playOnAwake": false}]},
    {"name": "Coin", "components": [{"type": "Animator", "parameters": {"isCatch": false},
      "clips": [{"name": "Idle", "loop": true, "tracks": [{"property": "euler", "keys": [[0, 0, 0, 0], [1, 0, 360, 0]]}]}]}]}]
})";
}  // namespace

// The engine is a member, so it is already constructed when SetUp calls Prepare, and each test
// gets a fresh one.
class RenderTemplates : public ::testing::Test {
 protected:
  void SetUp() override { RenderDemoScenes::Prepare(); }
  Engine engine;
};

TEST_F(RenderTemplates, TemplatesNameResourcesAndConfigureEveryComponent) {
  // The second argument is the path the template goes by; the text itself comes from kCar, so no
  // prefab file is read here.
  auto source = Template::Parse(kCar, "Prefabs/Test/Car");
  ASSERT_TRUE(source);
  GameObject* car = TemplateInstantiator::Instantiate(*source);
  ASSERT_NE(car, nullptr);

  auto* body = car->GetComponent<MeshRenderer>();
  EXPECT_EQ(body->mesh, RenderAssets::LoadMesh("Meshes/Car_Sedan"));
  // Comparing with LoadMesh alone would also pass if both sides had fallen back to the
  // placeholder, so the placeholder is ruled out separately.
  EXPECT_NE(body->mesh, Mesh::Placeholder());
  EXPECT_EQ(body->sharedMaterial(), RenderAssets::LoadMaterial("Materials/Bus_Ghost"));
  EXPECT_TRUE(body->sharedMaterial()->transparent);
  EXPECT_EQ(car->GetComponent<BlobShadow>()->size, Vec2(2, 4));

  auto* mirror = car->transform().Find("Mirror")->gameObject().GetComponent<Camera>();
  EXPECT_EQ(mirror->clearFlags, CameraClearFlags::SolidColor);
  // The list of layer names in the template must end up as the same bit mask that GetMask builds
  // from those names.
  EXPECT_EQ(mirror->cullingMask, Layers::GetMask({"Default", "Player"}));
  EXPECT_TRUE(mirror->flipHorizontal);
  // This has to be an ASSERT because the next line dereferences the texture.
  ASSERT_TRUE(mirror->targetTexture);
  EXPECT_EQ(mirror->targetTexture->width(), 256);
  // The glass samples the very texture the mirror camera draws into.
  auto* glass = car->transform().Find("MirrorGlass")->gameObject().GetComponent<MeshRenderer>();
  // This compares pointers, not contents: two textures loaded separately from one path would fail
  // here, and the glass would never show what the camera drew.
  EXPECT_EQ(glass->sharedMaterial()->texture, mirror->targetTexture);
  // The plane primitive is a single quad, hence two triangles.
  EXPECT_EQ(glass->mesh->triangleCount(), 2);

  auto* sparkle = car->transform().Find("Sparkle")->gameObject().GetComponent<ParticleSystem>();
  EXPECT_EQ(sparkle->shape, ParticleShape::Sphere);
  ASSERT_EQ(sparkle->bursts.size(), 1u);
  EXPECT_EQ(sparkle->bursts[0].count, 12);
  // Instantiating has already woken the tree, so this shows that playOnAwake was read from the
  // template.
  EXPECT_FALSE(sparkle->isPlaying());
  auto* coin = car->transform().Find("Coin")->gameObject().GetComponent<Animator>();
  ASSERT_EQ(coin->clips.size(), 1u);
  EXPECT_TRUE(coin->clips[0].loop);

  // A copy of the live tree shares the resources and keeps the settings.
  GameObject* copy = Instantiate(*car);
  // The materials are compared by address, so a duplicate with equal values would not do.
  EXPECT_EQ(copy->GetComponent<MeshRenderer>()->sharedMaterial(), body->sharedMaterial());
  auto* copiedMirror = copy->transform().Find("Mirror")->gameObject().GetComponent<Camera>();
  EXPECT_EQ(copiedMirror->targetTexture, mirror->targetTexture);
  EXPECT_EQ(copiedMirror->cullingMask, mirror->cullingMask);
  sparkle->Play();
  // The burst sits at time 0, so Play emits all 12 particles at once, without a frame being run.
  EXPECT_EQ(sparkle->particleCount(), 12);
  EXPECT_EQ(copy->transform().Find("Sparkle")->gameObject().GetComponent<ParticleSystem>()->bursts[0].count, 12);
}
