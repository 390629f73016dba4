#pragma once
// glTF 2.0 models (.gltf with its buffers beside it, or .glb) as one mesh: every triangle primitive
// of the default scene, placed by its node, with vertex colours times the base colour. One
// sub-mesh per glTF material, in material order. Images are not decoded.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace holm {

class GltfMeshReader {
 public:
  // `folder` is where external buffers are looked up; files outside it are refused.
  static std::shared_ptr<Mesh> Read(const std::vector<unsigned char>& bytes, bool binary,
                                    const std::filesystem::path& folder, std::string& problem);
};

}  // namespace holm
