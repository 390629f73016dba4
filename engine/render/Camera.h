#pragma once
// A perspective view of the layers in its culling mask, drawn into its viewport rectangle of the
// screen or of a render texture. Cameras draw in order of depth. A mirror camera flips its image
// horizontally, which also turns its triangles round, so it culls front faces instead.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/RenderFieldCodecs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"

namespace holm {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

template <>
struct FieldCodec<CameraClearFlags> {
  // "Skybox", "SolidColor", "Depth", "Nothing", or the number.
  static bool Read(const nlohmann::json& j, CameraClearFlags& out, const FieldContext&);
  static void Copy(const CameraClearFlags& s, CameraClearFlags& d, const CloneMap&) { d = s; }
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
};

class Camera : public Behaviour {
 public:
  ~Camera() override;

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;
  // Viewport in [0, 1] of the target: x, y (from the bottom left), width, height.
  Vec4 rect{0, 0, 1, 1};
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1};
  LayerMask cullingMask = kAllLayers;
  std::shared_ptr<RenderTexture> targetTexture;
  bool flipHorizontal = false;

  static void Describe(ComponentTypeBuilder<Camera>& t);

  // Pixel size of what the camera draws into: its texture, else the screen.
  Vec2 targetSize() const;
  // Viewport in pixels of the target: x, y, width, height (at least one pixel each).
  Vec4 pixelRect() const;
  float aspect() const;

  Mat4 worldToCameraMatrix() const;
  // With the horizontal flip applied when set.
  Mat4 projectionMatrix() const;

  // Screen point in pixels (origin bottom left) and the distance in front of the camera in z.
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Ray ScreenPointToRay(const Vec2& pixel) const;

  // The camera on "MainCamera" when it is enabled, else the enabled screen camera of least depth.
  static Camera* main();

  // The screen's drawable size in pixels, set by the render system every frame.
  static void SetScreenSize(int width, int height);
  static Vec2 screenSize();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace holm
