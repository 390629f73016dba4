#pragma once
// Turns the enabled cameras, mesh renderers, blob shadows and particle systems into renderer calls:
// per camera it culls by layer and frustum, gathers opaque draws of the same mesh and material into
// one batch each (near batches first), fills the open sky, then draws blob shadows, transparent
// surfaces far to near, and particles.
#include <vector>

#include "engine/render/IRenderer.h"

namespace holm {

class Camera;
class MeshRenderer;

class SceneRenderer {
 public:
  // Cameras with a render texture first (so screen cameras see this frame's mirrors), each group
  // by depth, then by age.
  static std::vector<Camera*> CamerasInOrder();

  // Gathers this frame's renderers once for all cameras.
  void BeginFrame();
  // A screen camera draws into `screenStandIn` instead when one is given, its viewport scaled by
  // `scale` (the 3-D view at a lower resolution).
  void RenderCamera(IRenderer& renderer, const Camera& camera, const RenderTexture* screenStandIn = nullptr,
                    float scale = 1);

  static ViewSetup ViewFor(const Camera& camera);

 private:
  struct Candidate {
    const MeshRenderer* renderer;
    Mat4 matrix;
    Bounds bounds;
    int layer;
    uint64_t order;
  };
  struct DrawItem {
    const Mesh* mesh;
    SubMesh range;
    const Material* material;
    const Mat4* matrix;
    float distance;
    uint64_t order;
    // Opaque: the distance of the nearest item of its batch.
    float batchDistance;
  };

  struct ViewLimits;

  void Collect(const Camera& camera, const ViewSetup& view);
  void CollectCells(const Candidate& c, const Material& material, const std::vector<MeshCell>& cells,
                    const ViewLimits& limits);
  void CollectPart(const Candidate& c, const Material& material, const SubMesh& range, const Bounds& bounds,
                   const ViewLimits& limits);
  void DrawBatched(IRenderer& renderer, std::vector<DrawItem>& items);
  void DrawShadows(IRenderer& renderer, const Camera& camera);
  void DrawParticles(IRenderer& renderer, const Camera& camera, const Vec3& eye);

  std::vector<Candidate> _candidates;
  std::vector<DrawItem> _opaque;
  std::vector<DrawItem> _transparent;
  std::vector<Mat4> _matrices;
  std::vector<DynamicVertex> _vertices;
  std::vector<uint32_t> _indices;
};

}  // namespace holm
