/*
 * Parses a glTF model with tinygltf and flattens its scene into one mesh. Read installs file
 * callbacks for external buffers, then walks the nodes from the scene's roots, multiplying
 * transforms on the way down. CollectPrimitive fetches attributes and indices through
 * AccessorReader, whose constructor does the bounds checks, and appends triangles to a list per
 * material. MeshBuilder finally turns those lists into sub-meshes. An accessor or index that fails
 * its checks costs geometry or falls back to defaults; Read returns null when parsing fails or no
 * indices come out.
 */
#include "engine/render/GltfMeshReader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>

#include "engine/render/MeshBuilder.h"

namespace holm {

namespace fs = std::filesystem;

namespace {

constexpr int kTriangles = 4;

// External files only from the model's own folder (no "..", no absolute paths).
struct Sandbox {
  fs::path folder;
};

bool Inside(const fs::path& folder, const std::string& file) {
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(folder, ec);
  const fs::path target = fs::weakly_canonical(fs::path(file), ec);
  if (ec) return false;
  // The paths are compared component by component, not as text, so a folder "models/car" does not
  // take in "models/car2/a.bin". The file is inside when the folder's components run out without a
  // mismatch.
  auto [b, t] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
  return b == base.end();
}

bool SandboxExists(const std::string& file, void* user) {
  const auto* box = static_cast<Sandbox*>(user);
  std::error_code ec;
  return Inside(box->folder, file) && fs::is_regular_file(file, ec);
}

std::string SandboxExpand(const std::string& path, void*) { return path; }

bool SandboxRead(std::vector<unsigned char>* out, std::string* err, const std::string& file, void* user) {
  const auto* box = static_cast<Sandbox*>(user);
  if (!Inside(box->folder, file)) {
    if (err) *err += "refused file outside the model folder: " + file;
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool RefuseWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }

// Reports success without touching the image, so a model with textures still loads for its
// geometry.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
  return true;
}

// Reads element `i` of an accessor as up to four floats (normalised integers scaled to [0, 1]).
class AccessorReader {
 public:
  // Each early return leaves _data null, so valid() is false for a missing attribute (index -1), a
  // broken reference or an empty accessor. Get and Index do not check i, so callers must test
  // valid() and count() first.
  AccessorReader(const tinygltf::Model& model, int index) {
    if (index < 0 || index >= static_cast<int>(model.accessors.size())) return;
    const auto& acc = model.accessors[index];
    if (acc.bufferView < 0 || acc.bufferView >= static_cast<int>(model.bufferViews.size())) return;
    const auto& view = model.bufferViews[acc.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) return;
    const auto& buffer = model.buffers[view.buffer].data;
    _components = tinygltf::GetNumComponentsInType(acc.type);
    _componentSize = tinygltf::GetComponentSizeInBytes(acc.componentType);
    if (_components <= 0 || _componentSize <= 0) return;
    _type = acc.componentType;
    _normalized = acc.normalized;
    _stride = acc.ByteStride(view);
    if (_stride <= 0) return;
    const size_t start = view.byteOffset + acc.byteOffset;
    const size_t element = static_cast<size_t>(_components) * _componentSize;
    const size_t stride = static_cast<size_t>(_stride);
    // Every element must lie inside the view and the buffer (checked without overflowing).
    const size_t room = std::min(buffer.size() - std::min(buffer.size(), view.byteOffset), view.byteLength);
    if (acc.count == 0 || acc.byteOffset > room || element > room - acc.byteOffset) return;
    // Dividing the space left after the first element avoids a multiplication that could overflow.
    // With room 100, offset 4, element 12 and stride 12, 84 / 12 = 7 further elements fit, so a
    // count of 8 passes and 9 does not.
    if (acc.count - 1 > (room - acc.byteOffset - element) / stride) return;
    _data = buffer.data() + start;
    _count = acc.count;
  }

  bool valid() const { return _data != nullptr; }
  size_t count() const { return _count; }
  int components() const { return _components; }

  Vec4 Get(size_t i, Vec4 fallback = Vec4(0)) const {
    // Components the accessor lacks keep the fallback's value: an RGB colour read with fallback
    // Vec4(1) gets alpha 1.
    Vec4 out = fallback;
    const unsigned char* p = _data + i * _stride;
    for (int c = 0; c < _components && c < 4; ++c) out[c] = Component(p + c * _componentSize);
    return out;
  }

  uint32_t Index(size_t i) const {
    const unsigned char* p = _data + i * _stride;
    switch (_type) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return *p;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return *reinterpret_cast<const uint16_t*>(p);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return *reinterpret_cast<const uint32_t*>(p);
      default:
        // An unsupported index type gives the largest value, which fails the caller's range check
        // and drops the triangle.
        return 0xFFFFFFFFu;
    }
  }

 private:
  float Component(const unsigned char* p) const {
    switch (_type) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return *reinterpret_cast<const float*>(p);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        // A normalised byte of 255 becomes 1.0; without the flag it stays 255.
        return _normalized ? *p / 255.f : *p;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        const uint16_t v = *reinterpret_cast<const uint16_t*>(p);
        return _normalized ? v / 65535.f : v;
      }
      default:
        return 0;
    }
  }

  const unsigned char* _data = nullptr;
  size_t _count = 0;
  int _stride = 0;
  int _components = 0;
  int _componentSize = 0;
  int _type = 0;
  bool _normalized = false;
};

Mat4 NodeMatrix(const tinygltf::Node& node) {
  if (node.matrix.size() == 16) {
    Mat4 m;
    // glTF stores matrices by column and glm indexes the column first, so elements 12 to 14 land
    // in m[3], the translation. A full matrix takes precedence over separate translation, rotation
    // and scale.
    for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(node.matrix[i]);
    return m;
  }
  Vec3 t(0), s(1);
  Quat r(1, 0, 0, 0);
  if (node.translation.size() == 3) t = Vec3(node.translation[0], node.translation[1], node.translation[2]);
  if (node.scale.size() == 3) s = Vec3(node.scale[0], node.scale[1], node.scale[2]);
  // glTF orders a quaternion x, y, z, w, while this constructor takes w first.
  if (node.rotation.size() == 4)
    r = Quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
             static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]));
  return Math::TRS(t, r, s);
}

Vec4 BaseColour(const tinygltf::Model& model, int material) {
  if (material < 0 || material >= static_cast<int>(model.materials.size())) return Vec4(1);
  const auto& f = model.materials[material].pbrMetallicRoughness.baseColorFactor;
  return f.size() == 4 ? Vec4(f[0], f[1], f[2], f[3]) : Vec4(1);
}

// Corners are already in mesh space. facing is a direction whose length is not normalised; it
// tells the builder which side is the front. For (0,0,0), (1,0,0), (0,1,0) at an identity node,
// the mirror makes the second corner (-1,0,0), the cross product is (0,0,-1), and negating it
// gives (0,0,1).
struct Triangle {
  MeshVertex v[3];
  Vec3 facing;
};

// glTF is right-handed with the model facing +z; mirroring x keeps it facing +z here.
const Mat4 kToLeftHanded = glm::scale(Mat4(1), Vec3(-1, 1, 1));

void CollectPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& prim, const Mat4& world,
                      std::vector<Triangle>& out) {
  if (prim.mode != kTriangles && prim.mode != -1) return;
  auto attribute = [&](const char* name) {
    auto it = prim.attributes.find(name);
    return AccessorReader(model, it == prim.attributes.end() ? -1 : it->second);
  };
  const AccessorReader positions = attribute("POSITION");
  if (!positions.valid()) return;
  const AccessorReader colours = attribute("COLOR_0");
  const AccessorReader uvs = attribute("TEXCOORD_0");
  const AccessorReader indices(model, prim.indices);
  const Vec4 base = BaseColour(model, prim.material);
  // Unusable indices give n = 0, so the primitive is dropped instead of being read as if it had no
  // indices. Without an index accessor, the positions are taken in order.
  const size_t n = prim.indices >= 0 ? (indices.valid() ? indices.count() : 0) : positions.count();
  auto vertex = [&](uint32_t i) {
    MeshVertex v;
    v.position = Vec3(world * Vec4(Vec3(positions.Get(i)), 1));
    // A vertex beyond the end of a shorter colour or uv accessor gets white or the default uv
    // instead of reading past it.
    v.color = base * (colours.valid() && i < colours.count() ? colours.Get(i, Vec4(1)) : Vec4(1));
    if (uvs.valid() && i < uvs.count()) v.uv = Vec2(uvs.Get(i));
    return v;
  };
  // Leftover indices are ignored: with n = 7, t takes 0 and 3, and the seventh is dropped.
  for (size_t t = 0; t + 2 < n; t += 3) {
    uint32_t id[3];
    bool ok = true;
    for (int k = 0; k < 3; ++k) {
      id[k] = prim.indices >= 0 ? indices.Index(t + k) : static_cast<uint32_t>(t + k);
      ok = ok && id[k] < positions.count();
    }
    if (!ok) continue;
    Triangle tri{{vertex(id[0]), vertex(id[1]), vertex(id[2])}, Vec3(0)};
    // Counter-clockwise is the front in glTF; after the mirror the front faces the other way round.
    tri.facing = -glm::cross(tri.v[1].position - tri.v[0].position, tri.v[2].position - tri.v[0].position);
    out.push_back(tri);
  }
}

}  // namespace

std::shared_ptr<Mesh> GltfMeshReader::Read(const std::vector<unsigned char>& bytes, bool binary, const fs::path& folder,
                                           std::string& problem) {
  tinygltf::TinyGLTF loader;
  Sandbox box{folder};
  loader.SetFsCallbacks({&SandboxExists, &SandboxExpand, &SandboxRead, &RefuseWrite, &box});
  loader.SetImageLoader(&SkipImage, nullptr);
  tinygltf::Model model;
  std::string err, warn;
  const bool ok = binary ? loader.LoadBinaryFromMemory(&model, &err, &warn, bytes.data(),
                                                       static_cast<unsigned>(bytes.size()), folder.string())
                         : loader.LoadASCIIFromString(&model, &err, &warn, reinterpret_cast<const char*>(bytes.data()),
                                                      static_cast<unsigned>(bytes.size()), folder.string());
  if (!ok) {
    problem = err.empty() ? "not a glTF model" : err;
    return nullptr;
  }

  // Triangles grouped by material, so each glTF material becomes one sub-mesh.
  std::map<int, std::vector<Triangle>> byMaterial;
  std::function<void(int, const Mat4&, int)> visit = [&](int nodeIndex, const Mat4& parent, int depth) {
    // The depth limit ends the recursion even when child lists form a cycle; nodes more than 64
    // levels below a root are left out.
    if (nodeIndex < 0 || nodeIndex >= static_cast<int>(model.nodes.size()) || depth > 64) return;
    const auto& node = model.nodes[nodeIndex];
    const Mat4 world = parent * NodeMatrix(node);
    if (node.mesh >= 0 && node.mesh < static_cast<int>(model.meshes.size()))
      for (const auto& prim : model.meshes[node.mesh].primitives)
        CollectPrimitive(model, prim, world, byMaterial[prim.material]);
    for (int child : node.children) visit(child, world, depth + 1);
  };
  std::vector<int> roots;
  // A file that names no default scene uses its first. With no scenes at all there are no roots,
  // and the load ends in the "no triangles" problem below.
  const int sceneIndex = model.defaultScene >= 0 ? model.defaultScene : 0;
  if (sceneIndex < static_cast<int>(model.scenes.size())) roots = model.scenes[sceneIndex].nodes;
  for (int root : roots) visit(root, kToLeftHanded, 0);

  MeshBuilder builder;
  for (auto& [material, triangles] : byMaterial) {
    // The map is sorted by material index, so primitives without a material (-1) come first. A
    // material whose primitives gave no triangles still has an entry and starts a sub-mesh.
    builder.BeginSubMesh();
    for (const Triangle& t : triangles) builder.AddTriangle(t.v[0], t.v[1], t.v[2], t.facing);
  }
  auto mesh = builder.Build();
  if (mesh->indices.empty()) {
    problem = "the model has no triangles";
    return nullptr;
  }
  return mesh;
}

}  // namespace holm
