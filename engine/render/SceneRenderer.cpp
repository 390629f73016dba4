/*
 * Turns the active scene objects into renderer calls, one camera at a time. BeginFrame takes a
 * snapshot of the mesh renderers; for each camera, RenderCamera builds a view, has Collect cull
 * the snapshot into sorted lists, and submits them along with sky, shadows and particles. The
 * lists point at matrices inside the snapshot, so BeginFrame has to run before the frame's cameras
 * and not between collecting and drawing. The matrix, vertex and index buffers are refilled for
 * batch after batch, so the renderer must be done with their pointers when a draw call returns.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <limits>

#include "engine/render/ActiveSet.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace holm {

namespace {

ClearMode ClearOf(CameraClearFlags flags) {
  switch (flags) {
    case CameraClearFlags::Skybox:
      return ClearMode::Sky;
    case CameraClearFlags::SolidColor:
      return ClearMode::Color;
    case CameraClearFlags::Depth:
      return ClearMode::Depth;
    case CameraClearFlags::Nothing:
      return ClearMode::None;
  }
  return ClearMode::Sky;
}

bool InMask(LayerMask mask, int layer) { return (mask & Layers::Bit(layer)) != 0; }

// Built on the first call and kept from then on, so a batch may hold a plain pointer to it. The
// black is fixed here; each shadow's strength comes in through its vertex alpha.
const Material& ShadowMaterial() {
  static const std::shared_ptr<Material> m = [] {
    auto s = std::make_shared<Material>();
    s->name = "BlobShadow";
    s->shader = ShaderKind::Unlit;
    s->transparent = true;
    s->color = Vec4(0, 0, 0, 1);
    s->texture = Texture::SoftSpot();
    return s;
  }();
  return *m;
}

// Corners must follow the quad's outline, since the triangles are 0-1-2 and 0-2-3. The base is
// read before the vertices go in: a second quad starts at 4 and gets indices 4, 5, 6, 4, 6, 7.
void AddQuad(std::vector<DynamicVertex>& v, std::vector<uint32_t>& idx, const Vec3 corners[4], const Vec4& color) {
  const uint32_t base = static_cast<uint32_t>(v.size());
  static const Vec2 kUv[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
  for (int i = 0; i < 4; ++i) v.push_back({corners[i], color, kUv[i]});
  idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

std::vector<Camera*> SceneRenderer::CamerasInOrder() {
  std::vector<Camera*> cameras = ActiveSet<Camera>::All();
  std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    const bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
    if (ta != tb) return ta;
    if (a->depth != b->depth) return a->depth < b->depth;
    // std::sort is not stable, so equal depths need the id to keep the same order from frame to
    // frame.
    return a->instanceId() < b->instanceId();
  });
  return cameras;
}

ViewSetup SceneRenderer::ViewFor(const Camera& camera) {
  ViewSetup v;
  v.target = camera.targetTexture.get();
  v.viewport = camera.pixelRect();
  v.clear = ClearOf(camera.clearFlags);
  v.clearColor = camera.backgroundColor;
  v.view = camera.worldToCameraMatrix();
  v.projection = camera.projectionMatrix();
  v.cameraPosition = camera.transform().position();
  v.cameraForward = camera.transform().forward();
  v.look = RenderSettings::Current();
  if (const Light* light = Light::active()) {
    v.lightDirection = light->direction();
    v.lightColor = Vec3(light->color) * light->intensity;
  } else {
    v.lightDirection = glm::normalize(Vec3(0.35f, -1.f, 0.45f));
    v.lightColor = Vec3(Light::kDefaultColor) * Light::kDefaultIntensity;
  }
  // A mirrored picture reverses the winding of its triangles, so face culling has to swap sides
  // with it.
  v.invertCulling = camera.flipHorizontal;
  return v;
}

// Matrices and world bounds are copied once and reused by each camera, so a mesh moved after this
// call shows its new place only from the next BeginFrame.
void SceneRenderer::BeginFrame() {
  _candidates.clear();
  for (const MeshRenderer* r : ActiveSet<MeshRenderer>::All()) {
    // Later steps dereference the mesh unchecked and rely on this filter.
    if (!r->mesh || r->mesh->indices.empty()) continue;
    const Mat4& m = r->transform().localToWorldMatrix();
    _candidates.push_back({r, m, r->mesh->bounds().Transformed(m), r->gameObject().layer(), r->instanceId()});
  }
}

struct SceneRenderer::ViewLimits {
  // In the frustum and, for a fogged material, not wholly past the end of the fog.
  bool Shows(const Material& material, const Bounds& bounds) const;

  const Frustum& frustum;
  Vec3 eye;
  Vec3 forward;
  float fogHidden;
};

// The box's nearest depth is its centre's depth less its half size projected on the view
// direction. With forward (0, 0, 1), a centre 50 ahead and extents (2, 1, 10) it is 40: kept for a
// fog limit of 45, dropped for 35. Without fog the limit is infinite and the frustum alone
// decides.
bool SceneRenderer::ViewLimits::Shows(const Material& material, const Bounds& bounds) const {
  if (!frustum.Intersects(bounds)) return false;
  const float nearestDepth = glm::dot(bounds.center() - eye, forward) - glm::dot(bounds.extents(), glm::abs(forward));
  return !material.fog || nearestDepth <= fogHidden;
}

// A run grows while each visible cell starts at the index where the run ends; a culled cell leaves
// a gap that closes it. Visible cells at indices 0-299, 300-599 and 900-1199 become two parts, 600
// indices from 0 and 300 from 900. An index count of zero means no run is open.
void SceneRenderer::CollectCells(const Candidate& c, const Material& material, const std::vector<MeshCell>& cells,
                                 const ViewLimits& limits) {
  // Neighbouring cells in view are drawn as one range: a cell costs a draw.
  MeshCell run{{0, 0}, Bounds{}};
  for (const MeshCell& cell : cells) {
    const Bounds bounds = cell.bounds.Transformed(c.matrix);
    if (!limits.Shows(material, bounds)) continue;
    if (run.range.indexCount > 0 && run.range.firstIndex + run.range.indexCount != cell.range.firstIndex) {
      CollectPart(c, material, run.range, run.bounds, limits);
      run = {{0, 0}, Bounds{}};
    }
    if (run.range.indexCount == 0) run.range.firstIndex = cell.range.firstIndex;
    run.range.indexCount += cell.range.indexCount;
    run.bounds.Encapsulate(bounds.min);
    run.bounds.Encapsulate(bounds.max);
  }
  if (run.range.indexCount > 0) CollectPart(c, material, run.range, run.bounds, limits);
}

void SceneRenderer::CollectPart(const Candidate& c, const Material& material, const SubMesh& range,
                                const Bounds& bounds, const ViewLimits& limits) {
  const Vec3& eye = limits.eye;
  // Transparent surfaces blend in the order of their centres; opaque ones go by their nearest
  // point, so a long road right under the camera counts as near.
  if (material.transparent) {
    const float centre = glm::distance(eye, bounds.center());
    _transparent.push_back({c.renderer->mesh.get(), range, &material, &c.matrix, centre, c.order, centre});
  } else {
    // Clamping the eye into the box gives the box's closest point, or the eye itself when inside,
    // for a distance of 0. From 2 above a flat road 1000 long the result is 2, though the centre
    // may be 500 away.
    const float nearest = glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max));
    _opaque.push_back({c.renderer->mesh.get(), range, &material, &c.matrix, nearest, c.order, nearest});
  }
}

void SceneRenderer::Collect(const Camera& camera, const ViewSetup& view) {
  // Past the end of the fog (by depth along the view, as the shader fogs) a fogged surface is the
  // fog's colour, all but the sky's behind it: not worth its triangles.
  const float fogHidden = view.look.fog ? view.look.fogEnd : std::numeric_limits<float>::infinity();
  _opaque.clear();
  _transparent.clear();
  const Frustum frustum(camera.projectionMatrix() * camera.worldToCameraMatrix());
  const ViewLimits limits{frustum, view.cameraPosition, view.cameraForward, fogHidden};
  for (const Candidate& c : _candidates) {
    if (!InMask(camera.cullingMask, c.layer) || !frustum.Intersects(c.bounds)) continue;
    const Mesh& mesh = *c.renderer->mesh;
    for (int s = 0; s < mesh.submeshCount(); ++s) {
      const Material& material = c.renderer->MaterialFor(s);
      const std::vector<MeshCell>& cells = mesh.cells(s);
      if (!cells.empty())
        CollectCells(c, material, cells, limits);
      else if (limits.Shows(material, c.bounds))
        CollectPart(c, material, mesh.GetSubMesh(s), c.bounds, limits);
    }
  }
  // Opaque: grouped by mesh and material for instancing, the groups near first and each group
  // near first, so the depth test spares most hidden pixels their shading.
  auto sameBatch = [](const DrawItem& a, const DrawItem& b) {
    return a.material == b.material && a.mesh == b.mesh && a.range.firstIndex == b.range.firstIndex;
  };
  auto byBatch = [](const DrawItem& a, const DrawItem& b) {
    if (a.material->uid() != b.material->uid()) return a.material->uid() < b.material->uid();
    if (a.mesh->uid() != b.mesh->uid()) return a.mesh->uid() < b.mesh->uid();
    if (a.range.firstIndex != b.range.firstIndex) return a.range.firstIndex < b.range.firstIndex;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.order < b.order;
  };
  std::sort(_opaque.begin(), _opaque.end(), byBatch);
  // Each batch is sorted nearest first, so its first item holds the smallest distance and passes
  // it down the batch: items at 3, 8 and 20 all end with 3.
  for (size_t i = 0; i < _opaque.size(); ++i)
    if (i > 0 && sameBatch(_opaque[i - 1], _opaque[i])) _opaque[i].batchDistance = _opaque[i - 1].batchDistance;
  // Falling back on the batch order matters when two batches tie, as when the eye is inside both
  // boxes at distance 0: their items would otherwise mix and split into many small draws.
  std::sort(_opaque.begin(), _opaque.end(), [&](const DrawItem& a, const DrawItem& b) {
    if (a.batchDistance != b.batchDistance) return a.batchDistance < b.batchDistance;
    return byBatch(a, b);
  });
  // Transparent: far to near, so each blends over what lies behind it.
  std::sort(_transparent.begin(), _transparent.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.distance != b.distance) return a.distance > b.distance;
    if (a.order != b.order) return a.order < b.order;
    return a.range.firstIndex < b.range.firstIndex;
  });
}

// Only neighbours in the list are merged, so the order set by Collect is kept. Transparent items
// A, A, B, A therefore make three calls, not two, and still blend far to near.
void SceneRenderer::DrawBatched(IRenderer& renderer, std::vector<DrawItem>& items) {
  size_t i = 0;
  while (i < items.size()) {
    size_t j = i + 1;
    while (j < items.size() && items[j].mesh == items[i].mesh && items[j].material == items[i].material &&
           items[j].range.firstIndex == items[i].range.firstIndex)
      ++j;
    _matrices.clear();
    for (size_t k = i; k < j; ++k) _matrices.push_back(*items[k].matrix);
    renderer.DrawInstances(
        {items[i].mesh, items[i].range, items[i].material, _matrices.data(), static_cast<int>(_matrices.size())});
    i = j;
  }
}

void SceneRenderer::DrawShadows(IRenderer& renderer, const Camera& camera) {
  _vertices.clear();
  _indices.clear();
  for (const BlobShadow* s : ActiveSet<BlobShadow>::All()) {
    if (!InMask(camera.cullingMask, s->gameObject().layer())) continue;
    const auto corners = s->Corners();
    if (!corners) continue;
    AddQuad(_vertices, _indices, corners->data(), Vec4(1, 1, 1, std::clamp(s->opacity, 0.f, 1.f)));
  }
  if (_indices.empty()) return;
  DynamicBatch batch;
  batch.vertices = _vertices.data();
  batch.vertexCount = static_cast<int>(_vertices.size());
  batch.indices = _indices.data();
  batch.indexCount = static_cast<int>(_indices.size());
  batch.material = &ShadowMaterial();
  batch.decal = true;
  renderer.DrawDynamic(batch);
}

// Whole systems are ordered by the distance of their origins, and each is one batch. Particles
// inside a system keep their stored order, and overlapping systems are not interleaved.
void SceneRenderer::DrawParticles(IRenderer& renderer, const Camera& camera, const Vec3& eye) {
  std::vector<std::pair<float, const ParticleSystem*>> systems;
  for (const ParticleSystem* p : ActiveSet<ParticleSystem>::All())
    if (p->particleCount() > 0 && InMask(camera.cullingMask, p->gameObject().layer()))
      systems.push_back({glm::distance(eye, p->transform().position()), p});
  std::sort(systems.begin(), systems.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second->instanceId() < b.second->instanceId();
  });
  const Vec3 right = camera.transform().right(), up = camera.transform().up();
  for (const auto& [distance, system] : systems) {
    _vertices.clear();
    _indices.clear();
    const Mat4 toWorld = system->simulationToWorld();
    for (const Particle& p : system->particles()) {
      const Vec3 c = Vec3(toWorld * Vec4(p.position, 1));
      const float h = system->SizeOf(p) * 0.5f;
      // The camera's own right and up axes turn the quad to face it. The corners run upper right,
      // upper left, lower left, lower right, the order AddQuad's UVs expect.
      const Vec3 corners[4] = {c + (right + up) * h, c + (up - right) * h, c - (right + up) * h, c + (right - up) * h};
      AddQuad(_vertices, _indices, corners, system->ColorOf(p));
    }
    DynamicBatch batch;
    batch.vertices = _vertices.data();
    batch.vertexCount = static_cast<int>(_vertices.size());
    batch.indices = _indices.data();
    batch.indexCount = static_cast<int>(_indices.size());
    batch.material = &system->drawMaterial();
    renderer.DrawDynamic(batch);
  }
}

void SceneRenderer::RenderCamera(IRenderer& renderer, const Camera& camera, const RenderTexture* screenStandIn,
                                 float scale) {
  ViewSetup view = ViewFor(camera);
  // A camera with its own texture keeps it and its full viewport; only screen cameras are
  // redirected. At scale 0.5 a 1280 by 720 viewport becomes 640 by 360, its offset halved too.
  if (!view.target && screenStandIn) {
    view.target = screenStandIn;
    view.viewport *= scale;
  }
  renderer.BeginView(view);
  Collect(camera, view);
  DrawBatched(renderer, _opaque);
  // The sky follows the opaque surfaces so that it need only fill the pixels they left open, and
  // precedes the blended draws, which mix with what is already there.
  renderer.DrawSky();
  DrawShadows(renderer, camera);
  DrawBatched(renderer, _transparent);
  DrawParticles(renderer, camera, view.cameraPosition);
  renderer.EndView();
}

}  // namespace holm
