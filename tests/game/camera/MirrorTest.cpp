// The HUD's mirrors show the render textures of the car's flipped mirror cameras, found once the car
// exists.
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "game/vehicle/camera/MirrorFlipCamera.h"
#include "game/vehicle/camera/MirrorImage.h"
#include "tests/game/camera/CameraFixture.h"

namespace holm::cameratest {
namespace {

class MirrorTest : public CameraTest {
 protected:
  // The name is set right after the component is added and before a frame runs, so the first
  // search already uses it.
  ui::RawImage* HudMirror(const std::string& cameraName) {
    GameObject* object = GameObject::Create("rawMirror" + cameraName);
    auto* image = object->AddComponent<ui::RawImage>();
    object->AddComponent<MirrorImage>()->cameraName = cameraName;
    return image;
  }
  Camera* AddMirrorCamera(GameObject& carObject, const std::string& name, std::shared_ptr<RenderTexture> texture) {
    // The mirror cameras of one car share this branch: the first call builds it, later ones find
    // it.
    Transform* root = carObject.transform().Find("Body/CameraRoot");
    if (!root) {
      GameObject* body = GameObject::Create("Body", &carObject.transform());
      root = &GameObject::Create("CameraRoot", &body->transform())->transform();
    }
    GameObject* object = GameObject::Create(name, root);
    auto* camera = object->AddComponent<Camera>();
    // May be null. Ownership is shared, so a test that passes a copy can still compare its own
    // pointer with what the HUD shows.
    camera->targetTexture = std::move(texture);
    object->AddComponent<MirrorFlipCamera>()->flipHorizontal = true;
    return camera;
  }
};

TEST_F(MirrorTest, MirrorsWaitForTheCarThenShowItsCamerasTextures) {
  ui::RawImage* back = HudMirror("BackCamera");
  ui::RawImage* left = HudMirror("LeftCamera");
  // Several frames without a car show that a failed search does not end the waiting.
  Frames(3);
  EXPECT_EQ(back->texture(), nullptr);

  GameObject* playerCar = GameObject::Create("PlayerCar");
  auto texture = std::make_shared<RenderTexture>(220, 64);
  Camera* backCamera = AddMirrorCamera(*playerCar, "BackCamera", texture);
  Camera* leftCamera = AddMirrorCamera(*playerCar, "LeftCamera", nullptr);
  // One frame has to do it all: find both cameras, create the missing texture and hand the
  // textures to the images.
  Frame();
  EXPECT_EQ(back->texture(), texture);
  // A mirror camera that brings no texture gets one to draw into.
  ASSERT_NE(leftCamera->targetTexture, nullptr);
  EXPECT_EQ(left->texture(), leftCamera->targetTexture);
  EXPECT_TRUE(backCamera->flipHorizontal);
  EXPECT_TRUE(leftCamera->flipHorizontal);
}

TEST_F(MirrorTest, ANewCarReplacesTheOldOnesMirror) {
  ui::RawImage* back = HudMirror("BackCamera");
  GameObject* first = GameObject::Create("PlayerCar");
  AddMirrorCamera(*first, "BackCamera", std::make_shared<RenderTexture>(64, 32));
  Frame();
  // Removed at once, so only the new car carries the name by the next frame. The image still has
  // the old texture to let go of.
  DestroyImmediate(first);
  GameObject* second = GameObject::Create("PlayerCar");
  // Same size as the first texture, so only the pointer tells the two apart.
  auto texture = std::make_shared<RenderTexture>(64, 32);
  AddMirrorCamera(*second, "BackCamera", texture);
  Frame();
  EXPECT_EQ(back->texture(), texture);
}

TEST_F(MirrorTest, TheFlipFollowsTheMirrorsSettingBeforeTheNextDraw) {
  GameObject* playerCar = GameObject::Create("PlayerCar");
  Camera* camera = AddMirrorCamera(*playerCar, "BackCamera", nullptr);
  Frame();
  ASSERT_TRUE(camera->flipHorizontal);
  // Flipped, a point to the camera's right shows on the image's left.
  camera->transform().SetPositionAndRotation(Vec3(0), Quat(1, 0, 0, 0));
  // The z of pixelRect is its width, so half of it is the middle of the image.
  EXPECT_LT(camera->WorldToScreenPoint(Vec3(2, 0, 10)).x, camera->pixelRect().z / 2);
  // Set on the mirror component, not the camera; the camera's own flag follows during the next
  // frame.
  camera->gameObject().GetComponent<MirrorFlipCamera>()->flipHorizontal = false;
  Frame();
  EXPECT_FALSE(camera->flipHorizontal);
  EXPECT_GT(camera->WorldToScreenPoint(Vec3(2, 0, 10)).x, camera->pixelRect().z / 2);
}

}  // namespace
}  // namespace holm::cameratest
