#pragma once
// Meshes described in JSON: one primitive, or "parts" (each a primitive with its own placement,
// colour and sub-mesh) merged into one mesh.
//   { "primitive": "box", "size": [1, 1, 1], "color": "#4a4f57" }
//   { "parts": [ { "primitive": "roundedBox", "size": [1.8, 0.7, 4.4], "radius": 0.2, "position": [0, 0.6, 0] },
//                { "primitive": "cylinder", "radius": 0.35, "height": 0.25, "euler": [0, 0, 90], "submesh": 1 } ] }
// Primitives: box (size), roundedBox (size, radius, segments), cylinder (radius, height, segments),
// plane (size [x, z]), strip (points, width, thickness, uvLength, closed).
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace holm {

class ProceduralMeshReader {
 public:
  // Null with `problem` set when the description cannot be built.
  static std::shared_ptr<Mesh> Read(const nlohmann::json& j, std::string& problem);

  static constexpr size_t kMaxParts = 4096;
  static constexpr size_t kMaxStripPoints = 65536;
};

}  // namespace holm
