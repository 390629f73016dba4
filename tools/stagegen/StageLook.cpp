/*
 * Loads a stage through the game's loader and saves screenshots, first along the road and then one
 * for each child of the three groups. One counter numbers the shots across both parts. A failed
 * save turns the result false, but the remaining shots are still taken.
 */
#include "StageLook.h"

#include <algorithm>

#include "HeadlessGame.h"
#include "RoadFrame.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace holm {

namespace {

constexpr float kFrame = 1.f / 60.f;

// Fog hides a long road seen whole, so the road is shot from above in stretches of this length.
constexpr float kStretch = 120.f;

}  // namespace

bool StageLook::Shoot(int stageNumber, const std::filesystem::path& dir) {
  if (!_game.LoadGameScene() || !_game.SetStage(GameMode::GM_STAGE, stageNumber)) return false;
  // Half a second of game time passes before the first shot.
  _game.engine().RunFrames(30, kFrame);
  std::filesystem::create_directories(dir);
  const std::string prefix = "stage" + std::to_string(stageNumber) + "-";
  const RoadFrame road(*_game.group("Plane"));
  bool ok = true;
  int k = 0;
  for (float at = kStretch / 2; at < road.drivableLength() + kStretch / 2; at += kStretch) {
    // For 250 of road the centres are 60, 180 and 300; the last is clamped to 250, because At
    // gives nothing past the end.
    const RoadPlacement spot = *road.At(std::min(at, road.drivableLength()), 0, 0, false);
    const Vec3 ahead = Math::Euler(0, spot.yaw, 0) * Math::Forward;
    ok &= ShootFrom(spot.position - ahead * 45.f + Vec3(0, 85, 0), spot.position,
                    dir / (prefix + std::to_string(k++) + "-road.png"));
  }
  for (const char* group : {"Player", "Object", "MissionObject"})
    for (Transform* child : _game.group(group)->children()) {
      const Vec3 at = child->position();
      const Vec3 back = child->forward() * -14.f;
      ok &= ShootFrom(at + back + Vec3(0, 7, 0), at + Vec3(0, 1, 0),
                      dir / (prefix + std::to_string(k++) + "-" + child->gameObject().name + ".png"));
    }
  return ok;
}

bool StageLook::ShootFrom(const Vec3& eye, const Vec3& target, const std::filesystem::path& png) {
  // One camera serves all shots: it is created on the first and found by name afterwards.
  GameObject* look = GameObject::Find("StageLookCamera");
  if (!look) {
    look = GameObject::Create("StageLookCamera");
    Camera* lens = look->AddComponent<Camera>();
    lens->depth = 100;  // over the scene's own cameras
    lens->fieldOfView = 55;
    lens->farClipPlane = 2000;
  }
  look->transform().SetPosition(eye);
  look->transform().LookAt(target);
  // The moved camera needs a frame drawn before the save, or the picture would show the previous
  // view.
  _game.engine().Frame(kFrame);
  return _render.SaveScreenshot(png.string());
}

}  // namespace holm
