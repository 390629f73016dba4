/*
 * Keeps the GL copies of meshes, textures and render targets, keyed by the source's uid. Each
 * lookup compares revisions, uploads or rebuilds if they differ, and stamps the entry with the
 * current frame. EndFrame advances that frame and frees what has not been asked for lately.
 * Lookups may change GL bindings, so callers bind what they need afterwards.
 */
#include "engine/render/GlesResourceCache.h"

#include <cstddef>

#include "engine/render/GlesVertexLayout.h"

#include "engine/core/Log.h"

namespace holm {

// Deletes GL objects, so the context must still be current.
GlesResourceCache::~GlesResourceCache() {
  for (auto& [id, m] : _meshes) Free(m);
  for (auto& [id, t] : _textures) Free(t);
  for (auto& [id, t] : _targets) Free(t);
}

// Clearing the entry zeroes its names, so freeing it twice does nothing and Upload would start
// from scratch.
void GlesResourceCache::Free(GlesMesh& m) {
  if (m.vao) glDeleteVertexArrays(1, &m.vao);
  if (m.vertexBuffer) glDeleteBuffers(1, &m.vertexBuffer);
  if (m.indexBuffer) glDeleteBuffers(1, &m.indexBuffer);
  m = {};
}

void GlesResourceCache::Free(GlesTexture& t) {
  if (t.id) glDeleteTextures(1, &t.id);
  t = {};
}

void GlesResourceCache::Free(GlesTarget& t) {
  if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
  if (t.color) glDeleteTextures(1, &t.color);
  if (t.depth) glDeleteRenderbuffers(1, &t.depth);
  t = {};
}

// The first upload also records the vertex layout; later ones only replace the data, keeping the
// same names.
void GlesResourceCache::Upload(const holm::Mesh& source, GlesMesh& gpu) {
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    GlesVertexLayout::BindMeshVertexAttributes();
    // Locations 4 to 7 take one matrix column each and advance once per instance. Only the step is
    // set here; the renderer points them at its stream buffer before each draw.
    for (GLuint a = 4; a < 8; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
    // Must be bound while the vertex array is, which then remembers it for every later draw and
    // upload.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  } else {
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  }
  glBufferData(GL_ARRAY_BUFFER, source.vertices.size() * sizeof(MeshVertex), source.vertices.data(), GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, source.indices.size() * sizeof(uint32_t), source.indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  gpu.revision = source.revision();
}

// The stamp protects the mesh from the next sweeps, so a mesh drawn every frame is never freed.
const GlesMesh& GlesResourceCache::Mesh(const holm::Mesh& mesh) {
  GlesMesh& gpu = _meshes[mesh.uid()];
  if (gpu.revision != mesh.revision()) Upload(mesh, gpu);
  gpu.lastUsed = _frame;
  return gpu;
}

void GlesResourceCache::Upload(const holm::Texture& source, GlesTexture& gpu) {
  if (!gpu.id) glGenTextures(1, &gpu.id);
  glBindTexture(GL_TEXTURE_2D, gpu.id);
  const Image& image = source.image();
  const bool mipmaps = source.filter == TextureFilter::Linear;
  // An empty image becomes a single white pixel, which leaves the material's own colour unchanged.
  if (image.empty()) {
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  } else {
    // Rows are handed over without padding between them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows are stored top first; texture v = 0 is the bottom of the picture.
    Image flipped = image;
    flipped.FlipRows();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.pixels().data());
  }
  // Called only after the picture has gone to GL, since the code above still reads it.
  source.DropPixels();
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  const GLint wrap = source.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // A nearest texture has only its base level, and a mipmap filter would make it incomplete.
  // Mipmaps exist just for linear ones.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mipmaps ? GL_LINEAR : GL_NEAREST);
  gpu.revision = source.revision();
}

// Builds colour texture, depth buffer and framebuffer anew, as a revision change may mean a new
// size. On failure everything is freed again and false is returned.
bool GlesResourceCache::Build(const RenderTexture& source, GlesTarget& gpu) {
  Free(gpu);
  gpu.width = source.width();
  gpu.height = source.height();
  glGenTextures(1, &gpu.color);
  glBindTexture(GL_TEXTURE_2D, gpu.color);
  // Null reserves storage without filling it; the contents are undefined until a camera clears or
  // draws.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, gpu.width, gpu.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  const GLint filter = source.filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glGenRenderbuffers(1, &gpu.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, gpu.width, gpu.height);
  glGenFramebuffers(1, &gpu.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.depth);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    // Logged a single time under this key, as a failing target is tried again when next asked for.
    Log::Once("rt-incomplete", "A render texture's framebuffer is incomplete; its camera draws nothing");
    Free(gpu);
    return false;
  }
  gpu.revision = source.revision();
  return true;
}

// A render texture resolves to its colour attachment, so a camera's picture can be used like any
// texture. Returns 0 if its target cannot be built.
GLuint GlesResourceCache::Texture(const holm::Texture& texture) {
  if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
    const GlesTarget* gpu = Target(*target);
    return gpu ? gpu->color : 0;
  }
  GlesTexture& gpu = _textures[texture.uid()];
  if (gpu.revision != texture.revision()) Upload(texture, gpu);
  gpu.lastUsed = _frame;
  return gpu.id;
}

const GlesTarget* GlesResourceCache::Target(const RenderTexture& texture) {
  GlesTarget& gpu = _targets[texture.uid()];
  gpu.lastUsed = _frame;
  if (gpu.revision != texture.revision() && !Build(texture, gpu)) return nullptr;
  // Stamped again because Build clears the whole entry, including the stamp set above; without
  // this a fresh target could be swept at once.
  gpu.lastUsed = _frame;
  return &gpu;
}

// Call once per frame. One generic sweep serves all three maps, the entry's type choosing the
// matching Free.
void GlesResourceCache::EndFrame() {
  ++_frame;
  auto sweep = [this](auto& map) {
    for (auto it = map.begin(); it != map.end();) {
      if (_frame - it->second.lastUsed > kKeepFrames) {
        // Freed before erasing, because the GL names are read from the entry.
        Free(it->second);
        it = map.erase(it);
      } else {
        ++it;
      }
    }
  };
  sweep(_meshes);
  sweep(_textures);
  sweep(_targets);
}

}  // namespace holm
