/*
 * Turns a camera component's fields into a pixel viewport and view and projection matrices, and
 * converts between world points and screen pixels. Both conversions use pixelRect and the same two
 * matrices, so they stay consistent with each other and with the horizontal flip. Enabled cameras
 * register in the ActiveSet, where main searches for the one to use. Cameras without a target
 * texture share one screen size, set through SetScreenSize.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/ActiveSet.h"
#include "engine/scene/GameObject.h"

namespace holm {

namespace {
Vec2 g_screen(1280, 720);

std::vector<std::string> MaskNames(LayerMask mask) {
  std::vector<std::string> names;
  for (int i = 0; i < Layers::kCount; ++i)
    if (mask & Layers::Bit(i)) names.push_back(Layers::LayerToName(i));
  return names;
}
}  // namespace

bool FieldCodec<CameraClearFlags>::Read(const nlohmann::json& j, CameraClearFlags& out, const FieldContext&) {
  static const std::pair<const char*, CameraClearFlags> kNames[] = {{"Skybox", CameraClearFlags::Skybox},
                                                                    {"SolidColor", CameraClearFlags::SolidColor},
                                                                    {"Depth", CameraClearFlags::Depth},
                                                                    {"Nothing", CameraClearFlags::Nothing}};
  if (j.is_string()) {
    for (const auto& [name, value] : kNames)
      if (j.get<std::string>() == name) {
        out = value;
        return true;
      }
    return false;
  }
  if (!j.is_number_integer()) return false;
  const int v = j.get<int>();
  // Numbers 1 to 4 are cast straight to the enum, so its values must stay in step with this range.
  if (v < 1 || v > 4) return false;
  out = static_cast<CameraClearFlags>(v);
  return true;
}

Camera::~Camera() { ActiveSet<Camera>::Remove(this); }

void Camera::Describe(ComponentTypeBuilder<Camera>& t) {
  t.Field("fieldOfView", &Camera::fieldOfView);
  t.Field("nearClipPlane", &Camera::nearClipPlane);
  t.Field("farClipPlane", &Camera::farClipPlane);
  t.Field("depth", &Camera::depth);
  t.Field("rect", &Camera::rect);
  t.Field("clearFlags", &Camera::clearFlags);
  t.Field("backgroundColor", &Camera::backgroundColor);
  t.Field("cullingMask", &Camera::cullingMask);
  // The mask as layer names: ["Default", "Player"].
  t.Property<std::vector<std::string>>(
      "cullingLayers", [](const Camera& c) { return MaskNames(c.cullingMask); },
      [](Camera& c, const std::vector<std::string>& names) {
        // The list replaces the whole mask, so an empty one selects no layers. "cullingMask"
        // writes the same field.
        c.cullingMask = 0;
        for (const auto& n : names) c.cullingMask |= Layers::Bit(Layers::NameToLayer(n));
      });
  t.Field("targetTexture", &Camera::targetTexture);
  t.Field("flipHorizontal", &Camera::flipHorizontal);
}

Vec2 Camera::targetSize() const {
  if (targetTexture) return Vec2(targetTexture->width(), targetTexture->height());
  return g_screen;
}

Vec4 Camera::pixelRect() const {
  const Vec2 size = targetSize();
  // rect is a fraction of the target: (0.5, 0, 0.5, 1) on 1280 × 720 becomes x 640, y 0, width
  // 640, height 720.
  const Vec4 r = glm::clamp(rect, Vec4(0), Vec4(1));
  const float x = std::floor(r.x * size.x), y = std::floor(r.y * size.y);
  // The size is cut at the target's edge but kept to at least one pixel, so aspect and
  // ScreenPointToRay do not divide by zero.
  const float w = std::max(1.f, std::min(std::round(r.z * size.x), size.x - x));
  const float h = std::max(1.f, std::min(std::round(r.w * size.y), size.y - y));
  return {x, y, w, h};
}

float Camera::aspect() const {
  const Vec4 r = pixelRect();
  return r.z / r.w;
}

Mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // The object's scale is left out, so a scaled parent does not stretch the view.
  return glm::inverse(Math::TRS(t.position(), t.rotation(), Vec3(1)));
}

Mat4 Camera::projectionMatrix() const {
  const float fov = std::clamp(fieldOfView, 1.f, 179.f) * kDeg2Rad;
  const float nearPlane = std::max(nearClipPlane, 1e-3f);
  // The projection divides by far minus near, so the far plane is kept beyond the near one: near
  // 0.1 with far 0 gives about 0.1001.
  const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
  // GL clip depth runs from -1 to 1.
  Mat4 p = glm::perspectiveLH_NO(fov, aspect(), nearPlane, farPlane);
  // Multiplying on the left negates clip x after the projection. This also reverses triangle
  // winding on screen, which matters to face culling.
  if (flipHorizontal) p = glm::scale(Mat4(1), Vec3(-1, 1, 1)) * p;
  return p;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  const Vec4 view = worldToCameraMatrix() * Vec4(world, 1);
  const Vec4 clip = projectionMatrix() * view;
  const Vec4 r = pixelRect();
  // A point in the camera's own plane has no projection, so it gets the viewport's corner instead
  // of a division by almost zero.
  if (std::abs(clip.w) < 1e-6f) return {r.x, r.y, view.z};
  const Vec2 ndc = Vec2(clip) / clip.w;
  // Maps -1..1 onto the viewport, so 0 lands at 640 on a 1280 wide one. The z returned is the
  // distance along the view direction, negative behind the camera, where x and y mean little.
  return {r.x + (ndc.x * 0.5f + 0.5f) * r.z, r.y + (ndc.y * 0.5f + 0.5f) * r.w, view.z};
}

Ray Camera::ScreenPointToRay(const Vec2& pixel) const {
  const Vec4 r = pixelRect();
  const Vec2 ndc((pixel.x - r.x) / r.z * 2 - 1, (pixel.y - r.y) / r.w * 2 - 1);
  const Mat4 inverse = glm::inverse(projectionMatrix() * worldToCameraMatrix());
  // Depths -1 and 1 are the near and far planes of this projection. The unprojected points are
  // homogeneous and must be divided by w before use, and the ray starts on the near plane, not at
  // the camera.
  Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
  Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  return {Vec3(nearPoint), glm::normalize(Vec3(farPoint - nearPoint))};
}

Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : ActiveSet<Camera>::All()) {
    if (c->targetTexture) continue;
    if (c->gameObject().name == "MainCamera") return c;
    // Without a camera named "MainCamera" the lowest depth wins. The instance id settles ties
    // because the ActiveSet's order changes when cameras are removed. The result is null if no
    // enabled camera draws to the screen.
    if (!best || c->depth < best->depth || (c->depth == best->depth && c->instanceId() < best->instanceId())) best = c;
  }
  return best;
}

// Sizes are raised to at least 1, so a minimized window cannot produce an empty target.
void Camera::SetScreenSize(int width, int height) { g_screen = Vec2(std::max(width, 1), std::max(height, 1)); }
Vec2 Camera::screenSize() { return g_screen; }

void Camera::OnEnable() { ActiveSet<Camera>::Add(this); }
void Camera::OnDisable() { ActiveSet<Camera>::Remove(this); }

}  // namespace holm
