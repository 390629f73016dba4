#pragma once
// GPU copies of meshes, textures and render targets, made on first use and refreshed when their
// source changes. Copies unused for a while are freed, so meshes dropped by the game do not pile up.
#include <GLES3/gl3.h>

#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace holm {

struct GlesMesh {
  GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
  uint64_t revision = 0;
  long long lastUsed = 0;
};

struct GlesTexture {
  GLuint id = 0;
  uint64_t revision = 0;
  long long lastUsed = 0;
};

struct GlesTarget {
  GLuint framebuffer = 0, color = 0, depth = 0;
  int width = 0, height = 0;
  uint64_t revision = 0;
  long long lastUsed = 0;
};

class GlesResourceCache {
 public:
  GlesResourceCache() = default;
  ~GlesResourceCache();
  GlesResourceCache(const GlesResourceCache&) = delete;
  GlesResourceCache& operator=(const GlesResourceCache&) = delete;

  // A mesh's vertex array has attributes 4-7 (per-instance matrices) enabled with divisor 1; the
  // renderer points them into its instance buffer before each draw.
  const GlesMesh& Mesh(const holm::Mesh& mesh);
  // The texture object to sample; render textures give their colour target.
  GLuint Texture(const holm::Texture& texture);
  // Null when the framebuffer cannot be completed.
  const GlesTarget* Target(const RenderTexture& texture);

  // Called once a frame: frees copies not used for `kKeepFrames` frames.
  void EndFrame();

  static constexpr long long kKeepFrames = 600;

 private:
  static void Free(GlesMesh& m);
  static void Free(GlesTexture& t);
  static void Free(GlesTarget& t);
  static void Upload(const holm::Mesh& source, GlesMesh& gpu);
  static void Upload(const holm::Texture& source, GlesTexture& gpu);
  static bool Build(const RenderTexture& source, GlesTarget& gpu);

  std::unordered_map<uint64_t, GlesMesh> _meshes;
  std::unordered_map<uint64_t, GlesTexture> _textures;
  std::unordered_map<uint64_t, GlesTarget> _targets;
  long long _frame = 0;
};

}  // namespace holm
