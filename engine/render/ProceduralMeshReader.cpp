/*
 * Turns a JSON description into a mesh by feeding primitives to one MeshBuilder. Read handles
 * either a lone primitive or a list of parts, which it orders by sub-mesh before adding them.
 * AddPart sets the builder's transform and colour, then AddPrimitive picks the shape. Every step
 * returns false with a reason in the shared problem string, and the first failure abandons the
 * whole mesh.
 */
#include "engine/render/ProceduralMeshReader.h"

#include <algorithm>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/scene/FieldCodec.h"

namespace holm {

namespace {

// An absent key succeeds and leaves out untouched, so the caller's initial value is the default.
// Only a value that is present but unreadable fails.
template <typename T>
bool Get(const nlohmann::json& part, const char* key, T& out, std::string& problem) {
  auto it = part.find(key);
  if (it == part.end()) return true;
  FieldContext ctx;
  if (FieldCodec<T>::Read(*it, out, ctx)) return true;
  problem = std::string("bad \"") + key + "\"";
  return false;
}

// Unlike the optional fields, points must be present. An empty array passes here and goes on to
// the strip builder.
bool ReadPoints(const nlohmann::json& part, std::vector<Vec3>& points, std::string& problem) {
  auto it = part.find("points");
  if (it == part.end() || !it->is_array() || it->size() > ProceduralMeshReader::kMaxStripPoints) {
    problem = "a strip needs \"points\"";
    return false;
  }
  FieldContext ctx;
  for (const auto& p : *it) {
    Vec3 v;
    if (!FieldCodec<Vec3>::Read(p, v, ctx)) {
      problem = "bad strip point";
      return false;
    }
    points.push_back(v);
  }
  return true;
}

bool AddPrimitive(MeshBuilder& b, const nlohmann::json& part, std::string& problem) {
  auto kind = part.find("primitive");
  if (kind == part.end() || !kind->is_string()) {
    problem = "missing \"primitive\"";
    return false;
  }
  const std::string name = kind->get<std::string>();
  Vec3 size(1);
  float radius = 0.5f, height = 1;
  // The default depends on the shape: a cylinder without "segments" gets 16, a roundedBox gets 2.
  int segments = name == "cylinder" ? 16 : 2;
  if (!Get(part, "radius", radius, problem) || !Get(part, "height", height, problem) ||
      !Get(part, "segments", segments, problem))
    return false;
  if (name == "box" || name == "roundedBox") {
    if (!Get(part, "size", size, problem)) return false;
    if (name == "box")
      MeshPrimitives::Box(b, size);
    else
      MeshPrimitives::RoundedBox(b, size, radius, segments);
  } else if (name == "cylinder") {
    MeshPrimitives::Cylinder(b, radius, height, segments);
  } else if (name == "plane") {
    Vec2 planeSize(1);
    if (!Get(part, "size", planeSize, problem)) return false;
    MeshPrimitives::Plane(b, planeSize);
  } else if (name == "strip") {
    StripOptions options;
    std::vector<Vec3> points;
    if (!ReadPoints(part, points, problem) || !Get(part, "width", options.width, problem) ||
        !Get(part, "thickness", options.thickness, problem) || !Get(part, "uvLength", options.uvLength, problem) ||
        !Get(part, "closed", options.closed, problem))
      return false;
    MeshPrimitives::Strip(b, points, options);
  } else {
    problem = "unknown primitive \"" + name + "\"";
    return false;
  }
  return true;
}

bool AddPart(MeshBuilder& b, const nlohmann::json& part, std::string& problem) {
  if (!part.is_object()) {
    problem = "a part is not an object";
    return false;
  }
  Vec3 position(0), euler(0), scale(1);
  Vec4 color(1);
  if (!Get(part, "position", position, problem) || !Get(part, "euler", euler, problem) ||
      !Get(part, "scale", scale, problem) || !Get(part, "color", color, problem))
    return false;
  // Set for each part, defaults included, so a part never inherits the placement or colour of the
  // one before it.
  b.SetTransform(Math::TRS(position, Math::Euler(euler), scale));
  b.SetColor(color);
  return AddPrimitive(b, part, problem);
}

}  // namespace

std::shared_ptr<Mesh> ProceduralMeshReader::Read(const nlohmann::json& j, std::string& problem) {
  if (!j.is_object()) {
    problem = "not a JSON object";
    return nullptr;
  }
  MeshBuilder builder;
  auto parts = j.find("parts");
  if (parts == j.end()) {
    if (!AddPart(builder, j, problem)) return nullptr;
    return builder.Build();
  }
  if (!parts->is_array() || parts->empty() || parts->size() > kMaxParts) {
    problem = "\"parts\" must be a non-empty array";
    return nullptr;
  }
  // Parts with the same "submesh" number share a sub-mesh (one material slot); slots follow the
  // numbers in ascending order.
  std::vector<std::pair<int, const nlohmann::json*>> order;
  for (const auto& part : *parts) {
    int sub = 0;
    // A part that is not an object keeps sub-mesh 0 here and is rejected by AddPart, which has the
    // clearer message.
    if (part.is_object() && !Get(part, "submesh", sub, problem)) return nullptr;
    if (sub < 0 || sub > 63) {
      problem = "\"submesh\" must be 0 to 63";
      return nullptr;
    }
    // Points into j, which outlives this list, so no part is copied.
    order.push_back({sub, &part});
  }
  // Stable, so parts sharing a number keep their written order.
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  int current = order.front().first;
  for (const auto& [sub, part] : order) {
    // A new sub-mesh starts only when the number changes, so gaps close up: parts numbered 5, 0, 5
    // are built as 0, 5, 5 and fill slots 0 and 1.
    if (sub != current) builder.BeginSubMesh();
    current = sub;
    if (!AddPart(builder, *part, problem)) return nullptr;
  }
  return builder.Build();
}

}  // namespace holm
