/*
 * Carries out a frame's drawing in OpenGL ES. The order is BeginFrame, then for each view
 * BeginView, its draws and EndView, then EndFrame; BeginView stores the view and its matrix, which
 * the draws read until the next one. Each draw first lets UseMaterial pick a program and set
 * blending, depth writes and culling, then binds a vertex array and issues the triangles.
 * Instances come either from a bake in _merged or from matrices streamed into _instanceBuffer.
 * When a view's target cannot be built, _targetMissing turns its draws into no-ops.
 */
#include "engine/render/GlesRenderer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/core/Log.h"

namespace holm {

namespace {
// 1 MiB, room for 16384 matrices of 64 bytes.
constexpr GLsizeiptr kInitialInstanceBytes = 1 << 20;

Vec3 Rgb(const Vec4& c) { return Vec3(c); }
}  // namespace

// Records the dynamic vertex layout once in _dynamicVao. Location 1 (normal) and 4 to 7 (model
// matrix) stay disabled there, so draws with it read the constants set by glVertexAttrib instead.
GlesRenderer::GlesRenderer(const GlesShaderSources& sources) : _shaders(sources) {
  glGenVertexArrays(1, &_skyVao);
  glGenBuffers(1, &_instanceBuffer);
  glGenVertexArrays(1, &_dynamicVao);
  glGenBuffers(1, &_dynamicVertices);
  glGenBuffers(1, &_dynamicIndices);
  glBindVertexArray(_dynamicVao);
  glBindBuffer(GL_ARRAY_BUFFER, _dynamicVertices);
  constexpr GLsizei stride = sizeof(DynamicVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, position)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, uv)));
  // Bound while _dynamicVao is current, so the vertex array keeps it and DrawDynamic need not bind
  // it again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _dynamicIndices);
  glBindVertexArray(0);
  glEnable(GL_DEPTH_TEST);
  // Less-or-equal lets the sky, drawn at the far plane, pass against a depth buffer still at its
  // cleared value of 1.
  glDepthFunc(GL_LEQUAL);
}

// The caches, shaders and fences are members and are destroyed after this body, so the context
// must outlive the whole object.
GlesRenderer::~GlesRenderer() {
  glDeleteVertexArrays(1, &_skyVao);
  glDeleteVertexArrays(1, &_dynamicVao);
  for (GLuint b : {_instanceBuffer, _dynamicVertices, _dynamicIndices}) glDeleteBuffers(1, &b);
}

std::string GlesRenderer::description() const {
  auto text = [](GLenum name) {
    const GLubyte* s = glGetString(name);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  return text(GL_VERSION) + " on " + text(GL_RENDERER);
}

void GlesRenderer::BeginFrame(int width, int height) {
  _current = {};
  // A minimised window may report 0; at least one pixel keeps later image and blit sizes positive.
  _screenWidth = std::max(width, 1);
  _screenHeight = std::max(height, 1);
  // Fresh storage each frame, so writes never wait for last frame's draws.
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  // Zero only before the first frame. Later frames keep the size that StreamInstances has grown
  // to.
  if (_instanceCapacity == 0) _instanceCapacity = kInitialInstanceBytes;
  glBufferData(GL_ARRAY_BUFFER, _instanceCapacity, nullptr, GL_STREAM_DRAW);
  _instanceOffset = 0;
}

// Sets every piece of state a view relies on, since the previous view may have left other values.
// A view with a missing target returns before touching GL and is not counted.
void GlesRenderer::BeginView(const ViewSetup& view) {
  _view = view;
  _viewProjection = view.projection * view.view;
  _targetMissing = false;
  GLuint framebuffer = 0;
  if (view.target) {
    const GlesTarget* target = _cache.Target(*view.target);
    if (!target) {
      _targetMissing = true;
      return;
    }
    framebuffer = target->framebuffer;
  }
  ++_current.views;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const GLint x = static_cast<GLint>(view.viewport.x), y = static_cast<GLint>(view.viewport.y);
  const GLsizei w = static_cast<GLsizei>(view.viewport.z), h = static_cast<GLsizei>(view.viewport.w);
  glViewport(x, y, w, h);
  // glClear ignores the viewport but obeys the scissor, so this confines the clear to the view's
  // own rectangle.
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, w, h);
  // Clears also obey the write masks, and a transparent draw turns depth writes off, so both masks
  // are opened first.
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  switch (view.clear) {
    case ClearMode::Sky:
      // DrawSky will fill the open pixels, so colour is left alone here. Without a sky program the
      // horizon colour takes its place.
      if (_shaders.sky()) {
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      }
      glClearColor(view.look.skyHorizonColor.r, view.look.skyHorizonColor.g, view.look.skyHorizonColor.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case ClearMode::Color:
      glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, view.clearColor.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case ClearMode::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case ClearMode::None:
      break;
  }
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // A flipped image reverses the winding of its triangles; swapping the front face keeps the outer
  // sides visible.
  glFrontFace(view.invertCulling ? GL_CW : GL_CCW);
  glUseProgram(0);
}

// Belongs after the opaque draws, whose depth hides the sky, and before transparent ones, which
// write no depth and would be painted over.
void GlesRenderer::DrawSky() {
  const GlesSkyProgram* sky = _shaders.sky();
  if (_targetMissing || _view.clear != ClearMode::Sky || !sky) return;
  // At the far plane, behind everything drawn so far: the depth test leaves only open sky.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUseProgram(sky->id);
  const Mat4 inverse = glm::inverse(_viewProjection);
  glUniformMatrix4fv(sky->inverseViewProjection, 1, GL_FALSE, &inverse[0][0]);
  glUniform3fv(sky->cameraPosition, 1, &_view.cameraPosition[0]);
  const Vec3 top = Rgb(_view.look.skyTopColor), horizon = Rgb(_view.look.skyHorizonColor);
  glUniform3fv(sky->skyTop, 1, &top[0]);
  glUniform3fv(sky->skyHorizon, 1, &horizon[0]);
  // This vertex array has no attributes enabled: the shader gets no vertex data for the three
  // corners.
  glBindVertexArray(_skyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  ++_current.drawCalls;
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

// Fog and light come from the current view, while the matrix is passed in because a dynamic batch
// may bring its own.
void GlesRenderer::ApplyViewUniforms(const GlesSurfaceProgram& p, const Mat4& viewProjection) {
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
  // A plane through the camera, facing forward: its dot product with a point is the distance
  // ahead. For a camera at z = 10 looking along +z the plane is (0, 0, 1, -10), and a point at z =
  // 25 gives 15.
  glUniform4f(p.fogPlane, _view.cameraForward.x, _view.cameraForward.y, _view.cameraForward.z,
              -glm::dot(_view.cameraForward, _view.cameraPosition));
  const Vec3 fogColor = Rgb(_view.look.fogColor);
  glUniform3fv(p.fogColor, 1, &fogColor[0]);
  const float length = glm::length(_view.lightDirection);
  // A direction too short to normalise becomes straight down, which avoids dividing by zero.
  const Vec3 light = length > 1e-6f ? _view.lightDirection / length : Vec3(0, -1, 0);
  glUniform3fv(p.lightDirection, 1, &light[0]);
  glUniform3fv(p.lightColor, 1, &_view.lightColor[0]);
  const Vec3 ambient = Rgb(_view.look.ambientColor);
  glUniform3fv(p.ambient, 1, &ambient[0]);
}

// Leaves program, uniforms, texture and fixed state ready for a draw. Null means no program is
// available; nothing in GL has been changed then and the caller must skip the draw.
const GlesSurfaceProgram* GlesRenderer::UseMaterial(const Material& m, const Mat4& viewProjection, bool overlay) {
  // A camera's own target cannot be sampled while it is drawn into.
  const Texture* texture = m.texture.get();
  // Plain white would change nothing, so it counts as no texture and the untextured program is
  // chosen.
  if (texture == _view.target || texture == Texture::White().get()) texture = nullptr;
  const GlesSurfaceProgram* overlayProgram = overlay ? _shaders.overlay() : nullptr;
  // The overlay program always samples: white stands in for no texture.
  if (overlayProgram && !texture) texture = Texture::White().get();
  // An overlay falls back to the material's ordinary program when the overlay program is not
  // available.
  const GlesSurfaceProgram* p = overlayProgram ? overlayProgram : _shaders.Surface(m.shader, texture != nullptr);
  if (!p) return nullptr;
  glUseProgram(p->id);
  ApplyViewUniforms(*p, viewProjection);
  glUniform4fv(p->color, 1, &m.color[0]);
  glUniform4f(p->uvTransform, m.tiling.x, m.tiling.y, m.offset.x, m.offset.y);
  glUniform1f(p->vertexColor, m.vertexColors ? 1.f : 0.f);
  glUniform1f(p->doubleSided, m.doubleSided ? 1.f : 0.f);
  const bool fog = _view.look.fog && m.fog;
  glUniform3f(p->fog, _view.look.fogStart, _view.look.fogEnd, fog ? 1.f : 0.f);

  if (texture) {
    GLuint id = _cache.Texture(*texture);
    // The id is 0 when a render texture could not be built; the chosen program still samples, so
    // it gets white.
    if (!id) id = _cache.Texture(*Texture::White());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id);
  }

  if (m.transparent) {
    glEnable(GL_BLEND);
    // Colour and alpha blend separately so that an opaque target stays opaque: alpha 0.5 over 1
    // gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    if (m.blend == BlendMode::Additive)
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces still test depth but do not write it, so they cannot hide others drawn
    // after them.
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  // Set both ways because the previous material's culling state would otherwise carry over.
  if (m.doubleSided)
    glDisable(GL_CULL_FACE);
  else
    glEnable(GL_CULL_FACE);
  return p;
}

// Appends the matrices to the stream buffer and returns their byte offset, or -1 when the buffer
// cannot be mapped. `count` must be positive, as mapping an empty range is an error.
GLintptr GlesRenderer::StreamInstances(const Mat4* matrices, int count) {
  const GLsizeiptr bytes = static_cast<GLsizeiptr>(count) * sizeof(Mat4);
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  // With 1048576 bytes of storage and 1048000 used, 10 matrices (640 bytes) do not fit: storage
  // doubles to 2097152 and writing restarts at 0.
  if (_instanceOffset + bytes > _instanceCapacity) {
    // Full: new storage (the old one stays with the draws already issued).
    _instanceCapacity = std::max(_instanceCapacity * 2, bytes);
    glBufferData(GL_ARRAY_BUFFER, _instanceCapacity, nullptr, GL_STREAM_DRAW);
    _instanceOffset = 0;
  }
  // Unsynchronised mapping skips the wait for the GPU. It relies on the offset only moving forward
  // within one storage, so no range already given to a draw is written again.
  void* mapped = glMapBufferRange(GL_ARRAY_BUFFER, _instanceOffset, bytes,
                                  GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
  if (!mapped) return -1;
  std::memcpy(mapped, matrices, bytes);
  glUnmapBuffer(GL_ARRAY_BUFFER);
  const GLintptr offset = _instanceOffset;
  _instanceOffset += bytes;
  return offset;
}

void GlesRenderer::SetIdentityInstance() {
  // Layouts without per-instance matrices read these constants: an identity model matrix.
  glVertexAttrib4f(4, 1, 0, 0, 0);
  glVertexAttrib4f(5, 0, 1, 0, 0);
  glVertexAttrib4f(6, 0, 0, 1, 0);
  glVertexAttrib4f(7, 0, 0, 0, 1);
}

// Draws the cached mesh once per matrix.
void GlesRenderer::DrawInstanced(const InstanceBatch& batch, const SubMesh& sub) {
  const GlesMesh& gpu = _cache.Mesh(*batch.mesh);
  const GLintptr offset = StreamInstances(batch.matrices, batch.count);
  if (offset < 0) return;
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  // The offset differs for each batch, so the four matrix columns are pointed anew each time:
  // offset 640 gives 640, 656, 672 and 688. Their per-instance step was set when the mesh was
  // uploaded.
  for (GLuint a = 0; a < 4; ++a)
    glVertexAttribPointer(4 + a, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                          reinterpret_cast<void*>(offset + a * sizeof(Vec4)));
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(static_cast<uintptr_t>(sub.firstIndex) * sizeof(uint32_t)),
                          batch.count);
}

// Incomplete or empty batches are dropped here, so the helpers below may dereference mesh and
// matrices without checking.
void GlesRenderer::DrawInstances(const InstanceBatch& batch) {
  if (_targetMissing || !batch.mesh || !batch.material || !batch.matrices || batch.count <= 0) return;
  const SubMesh& sub = batch.range;
  if (sub.indexCount == 0 || sub.firstIndex + sub.indexCount > batch.mesh->indices.size()) return;
  if (!UseMaterial(*batch.material, _viewProjection)) return;
  // Baking binds only vertex arrays and buffers, so the material state set just above still holds.
  const GlesMergedBatch* baked = GlesMergedBatches::Fits(batch) ? _merged.Get(batch) : nullptr;
  if (baked) {
    glBindVertexArray(baked->vao);
    SetIdentityInstance();
    // Starts at index 0, since a bake holds only the wanted sub-mesh, already repeated for each
    // instance.
    glDrawElements(GL_TRIANGLES, baked->indexCount, GL_UNSIGNED_INT, nullptr);
  } else {
    DrawInstanced(batch, sub);
  }
  glBindVertexArray(0);
  const int triangles = static_cast<int>(sub.indexCount / 3) * batch.count;
  ++_current.drawCalls;
  _current.instances += batch.count;
  _current.triangles += triangles;
  // A software rasteriser starts on what was flushed while the rest is still being submitted; to
  // a GPU driver this is a cheap hint.
  _unflushedTriangles += triangles;
  // Batches of 1500 triangles flush on the third, at 4500, and the count starts again from 0.
  if (_unflushedTriangles >= kFlushTriangles) {
    _flushes.Flush();
    _unflushedTriangles = 0;
  }
}

// Replaces the shared dynamic buffers with this batch's data and draws it at once. Positions are
// used as given, with an identity model matrix.
void GlesRenderer::DrawDynamic(const DynamicBatch& batch) {
  if (_targetMissing || !batch.material || !batch.vertices || !batch.indices || batch.indexCount <= 0) return;
  // Dynamic triangles are never lit: particles, shadows and overlays carry their own colour.
  Material unlit(*batch.material);
  // Changed on a copy, so the caller's material keeps its shader.
  unlit.shader = ShaderKind::Unlit;
  const Mat4& viewProjection = batch.viewProjection ? *batch.viewProjection : _viewProjection;
  // What is drawn over everything without a depth test is the screen's overlay.
  if (!UseMaterial(unlit, viewProjection, !batch.depthTest)) return;
  if (!batch.depthTest) glDisable(GL_DEPTH_TEST);
  if (batch.decal) {
    // The negative offset draws decals slightly nearer in depth, so they win against the surface
    // they lie on.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.f, -4.f);
  }
  glBindVertexArray(_dynamicVao);
  glBindBuffer(GL_ARRAY_BUFFER, _dynamicVertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertexCount) * sizeof(DynamicVertex), batch.vertices,
               GL_STREAM_DRAW);
  // Goes to _dynamicIndices, because the vertex array bound above carries that binding.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indexCount) * sizeof(uint32_t), batch.indices,
               GL_STREAM_DRAW);
  // This layout has no normal: it reads an up one.
  glVertexAttrib3f(1, 0, 1, 0);
  SetIdentityInstance();
  glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  // Both special states are undone, since UseMaterial does not set them for the next draw.
  if (batch.decal) glDisable(GL_POLYGON_OFFSET_FILL);
  if (!batch.depthTest) glEnable(GL_DEPTH_TEST);
  ++_current.drawCalls;
  _current.triangles += batch.indexCount / 3;
}

// Also valid after a view whose target was missing. Turning the scissor off matters to
// BlitToScreen, as blits obey it too.
void GlesRenderer::EndView() {
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Stretches the whole texture over the whole screen, replacing its colour. It leaves the screen's
// framebuffer bound.
void GlesRenderer::BlitToScreen(const RenderTexture& source) {
  const GlesTarget* gpu = _cache.Target(source);
  if (!gpu) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu->framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, gpu->width, gpu->height, 0, 0, _screenWidth, _screenHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ++_current.drawCalls;
}

// Ages both caches, then publishes the finished counters in _last, because BeginFrame clears
// _current.
void GlesRenderer::EndFrame() {
  _cache.EndFrame();
  _merged.EndFrame();
  _last = _current;
}

// Reads a render texture, or the screen when `target` is null. `out` is replaced even if the read
// then fails.
bool GlesRenderer::ReadPixels(const RenderTexture* target, Image& out) {
  GLuint framebuffer = 0;
  int w = _screenWidth, h = _screenHeight;
  if (target) {
    const GlesTarget* gpu = _cache.Target(*target);
    if (!gpu) return false;
    framebuffer = gpu->framebuffer;
    w = gpu->width;
    h = gpu->height;
  }
  out = Image(w, h);
  // Drains errors left by earlier calls, so the check after the read reports only on the read.
  while (glGetError() != GL_NO_ERROR) {
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels().data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const bool ok = glGetError() == GL_NO_ERROR;
  // GL rows start at the bottom.
  out.FlipRows();
  return ok;
}

}  // namespace holm
