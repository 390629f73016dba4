/*
 * Checks the geometry that MeshPrimitives adds to a MeshBuilder, and what the finished Mesh does
 * with its sub-meshes, indices and cells. The tests share one path: shapes are added to a builder,
 * Build makes the mesh, and its vertices, index ranges and bounds are inspected. Closed shapes run
 * through one parameterised test, while strips and degenerate input have their own. The last tests
 * change a mesh after it is built, where MarkChanged and SortIntoCells have to keep indices,
 * ranges and cells in step.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshPrimitives.h"

using namespace holm;

namespace {

// Counter-clockwise on screen when seen from the side the normal points to (left-handed space).
bool WindingMatchesNormal(const Mesh& m, size_t t) {
  // t is the place of the triangle's first index, not the triangle's number. For corners (0,0,0),
  // (1,0,0), (0,1,0) the cross product is +z, so the normal must point to -z to match. A triangle
  // without area gives 0 and does not match.
  const MeshVertex& a = m.vertices[m.indices[t]];
  const MeshVertex& b = m.vertices[m.indices[t + 1]];
  const MeshVertex& c = m.vertices[m.indices[t + 2]];
  return glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal) < 0;
}

// One shape to build, with the full width, height and depth its bounds should have.
struct ShapeCase {
  const char* name;
  std::function<void(MeshBuilder&)> build;
  Vec3 size;
};

}  // namespace

class ClosedShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ClosedShapes, FacesPointOutwardWithMatchingWindingAndFitTheirSize) {
  MeshBuilder builder;
  GetParam().build(builder);
  auto mesh = builder.Build();
  // Without this, an empty mesh would pass the loop below unchecked.
  ASSERT_GT(mesh->triangleCount(), 0);
  for (size_t t = 0; t < mesh->indices.size(); t += 3) {
    // These shapes are convex and centred on the origin, so the direction from the origin to a
    // triangle's centre also points outward. A shape that is hollow or off centre could not be
    // tested this way.
    const Vec3 centroid = (mesh->vertices[mesh->indices[t]].position + mesh->vertices[mesh->indices[t + 1]].position +
                           mesh->vertices[mesh->indices[t + 2]].position) /
                          3.f;
    ASSERT_GT(glm::dot(mesh->vertices[mesh->indices[t]].normal, centroid), 0) << "triangle " << t / 3 << " faces in";
    ASSERT_TRUE(WindingMatchesNormal(*mesh, t)) << "triangle " << t / 3;
  }
  const Vec3 extent = mesh->bounds().max - mesh->bounds().min;
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(extent[axis], GetParam().size[axis], 1e-4f) << "axis " << axis;
}

// RoundedBoxAllRound has a radius of half its side, the limit at which the flat faces shrink to
// nothing and triangles could collapse.
INSTANTIATE_TEST_SUITE_P(
    Primitives, ClosedShapes,
    ::testing::Values(
        ShapeCase{"Box", [](MeshBuilder& b) { MeshPrimitives::Box(b, Vec3(1, 2, 3)); }, Vec3(1, 2, 3)},
        ShapeCase{"RoundedBox", [](MeshBuilder& b) { MeshPrimitives::RoundedBox(b, Vec3(1.8f, 0.7f, 4.4f), 0.2f, 3); },
                  Vec3(1.8f, 0.7f, 4.4f)},
        ShapeCase{"RoundedBoxAllRound", [](MeshBuilder& b) { MeshPrimitives::RoundedBox(b, Vec3(1), 0.5f, 4); },
                  Vec3(1)},
        ShapeCase{"Cylinder", [](MeshBuilder& b) { MeshPrimitives::Cylinder(b, 0.5f, 2, 16); }, Vec3(1, 2, 1)},
        ShapeCase{"MirroredBox",
                  [](MeshBuilder& b) {
                    // A negative scale turns triangles inside out unless the builder rewinds them.
                    b.SetTransform(glm::scale(Mat4(1), Vec3(-1, 1, 1)));
                    MeshPrimitives::Box(b, Vec3(2));
                  },
                  Vec3(2)}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(MeshPrimitives, StripFollowsThePolylineAndFacesUp) {
  MeshBuilder b;
  StripOptions o;
  o.width = 4;
  o.uvLength = 10;
  MeshPrimitives::Strip(b, {{0, 0, 0}, {0, 0, 20}, {0, 0, 20}, {20, 0, 40}}, o);
  auto mesh = b.Build();
  // Two segments (the repeated point is dropped), each one quad.
  EXPECT_EQ(mesh->triangleCount(), 4);
  for (const MeshVertex& v : mesh->vertices) EXPECT_FLOAT_EQ(v.normal.y, 1);
  for (size_t t = 0; t < mesh->indices.size(); t += 3) EXPECT_TRUE(WindingMatchesNormal(*mesh, t));
  // The first segment runs along z, so its edges are half the width, 2, to each side. The last one
  // runs at 45°, so its end corner reaches 2 × √0.5 = 1.41 beyond z = 40.
  EXPECT_NEAR(mesh->bounds().min.x, -2, 1e-4f);
  EXPECT_NEAR(mesh->bounds().max.z, 40 + 2 * std::sqrt(0.5f), 0.05f);
  // Texture v runs with the distance along the strip.
  float maxV = 0;
  for (const MeshVertex& v : mesh->vertices) maxV = std::max(maxV, v.uv.y);
  // The strip is 20 + 28.28 = 48.28 long and the texture repeats every 10, so v ends at 4.83.
  EXPECT_NEAR(maxV, (20 + 20 * std::sqrt(2.f)) / 10, 1e-3f);
  // At the bend the edges meet in a mitre: both corner points lie half-width / cos(22.5°) out.
  int mitred = 0;
  // The path turns by 45° and the mitre splits that in half, so the corners lie 2 / cos(22.5°) =
  // 2.165 from the bend. More than two may match, as neighbouring quads can each have their own
  // copy.
  for (const MeshVertex& v : mesh->vertices)
    if (std::abs(glm::distance(v.position, Vec3(0, 0, 20)) - 2 / std::cos(22.5f * kDeg2Rad)) < 1e-3f) ++mitred;
  EXPECT_GE(mitred, 2);
}

TEST(MeshPrimitives, ThickStripIsASolidBand) {
  MeshBuilder b;
  StripOptions o;
  o.width = 0.4f;
  o.thickness = 0.15f;
  MeshPrimitives::Strip(b, {{0, 0, 0}, {0, 0, 10}}, o);
  auto mesh = b.Build();
  EXPECT_EQ(mesh->triangleCount(), 2 * 5);  // top, two sides, two ends
  // The thickness rises from the given points, so they mark the underside, which has no face.
  EXPECT_NEAR(mesh->bounds().max.y, 0.15f, 1e-5f);
  EXPECT_NEAR(mesh->bounds().min.y, 0, 1e-5f);
}

TEST(MeshPrimitives, DegenerateInputGivesNoTrianglesInsteadOfGarbage) {
  MeshBuilder b;
  // All three inputs go into the same builder, so a single bad vertex left by one of them would
  // show in the final mesh. Repeated points leave no segment, and the NaN in the transform would
  // spoil every corner of an otherwise good box.
  MeshPrimitives::Strip(b, {{0, 0, 0}, {0, 0, 0}}, {});
  MeshPrimitives::Strip(b, {{0, 0, 0}, {NAN, 0, 1}}, {});
  b.SetTransform(Math::TRS(Vec3(NAN), Quat(1, 0, 0, 0), Vec3(1)));
  MeshPrimitives::Box(b, Vec3(1));
  auto mesh = b.Build();
  EXPECT_EQ(mesh->triangleCount(), 0);
  // An empty mesh has no valid bounds, which is not the same as a box of size zero at the origin.
  EXPECT_FALSE(mesh->bounds().valid());
}

TEST(MeshBuilder, SubMeshesSplitTheIndexRanges) {
  MeshBuilder b;
  MeshPrimitives::Box(b, Vec3(1));
  b.BeginSubMesh();
  MeshPrimitives::Plane(b, Vec2(1));
  auto mesh = b.Build();
  ASSERT_EQ(mesh->submeshCount(), 2);
  // A box has 12 triangles, so 36 indices, and the plane's 6 follow directly. Asking for a
  // sub-mesh that does not exist gives an empty range.
  EXPECT_EQ(mesh->GetSubMesh(0).indexCount, 36u);
  EXPECT_EQ(mesh->GetSubMesh(1).firstIndex, 36u);
  EXPECT_EQ(mesh->GetSubMesh(1).indexCount, 6u);
  EXPECT_EQ(mesh->GetSubMesh(5).indexCount, 0u);
}

TEST(Mesh, MarkChangedDropsIndicesPastTheVertices) {
  Mesh mesh;
  mesh.vertices.resize(3);
  // Index 7 is out of range for three vertices. The whole second triangle goes, since removing one
  // index alone would shift all later triangles.
  mesh.indices = {0, 1, 2, 0, 1, 7};
  mesh.MarkChanged();
  EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2}));
}

namespace {
// Unit boxes at `spots` (x, z), one sub-mesh each for the two halves of the list.
std::shared_ptr<Mesh> BoxesAt(const std::vector<Vec2>& spots) {
  MeshBuilder b;
  for (size_t i = 0; i < spots.size(); ++i) {
    // The second sub-mesh starts just before the box at the middle of the list: with six spots
    // that is the fourth, at i = 3.
    if (i == spots.size() / 2) b.BeginSubMesh();
    b.SetTransform(glm::translate(Mat4(1), Vec3(spots[i].x, 0, spots[i].y)));
    MeshPrimitives::Box(b, Vec3(1));
  }
  return b.Build();
}

using Corners = std::array<float, 9>;

// Describes triangles by their corner positions, so a mesh may reorder them or renumber its
// vertices and still compare equal. The order of the corners within a triangle does count, and the
// multiset keeps duplicates.
std::multiset<Corners> Triangles(const Mesh& mesh, const SubMesh& range) {
  std::multiset<Corners> out;
  for (uint32_t i = range.firstIndex; i < range.firstIndex + range.indexCount; i += 3) {
    Corners t{};
    for (int k = 0; k < 3; ++k)
      for (int axis = 0; axis < 3; ++axis) t[k * 3 + axis] = mesh.vertices[mesh.indices[i + k]].position[axis];
    out.insert(t);
  }
  return out;
}
}  // namespace

TEST(Mesh, SortIntoCellsGroupsEachSubMeshByGroundSquareKeepingItsTriangles) {
  // With squares of 40, 5 falls into square 0 and 95 into square 2. Each half of the list touches
  // two squares, and in the first half the boxes of one square are not next to each other, so the
  // sort has work to do.
  auto mesh = BoxesAt({{5, 5}, {95, 5}, {6, 6}, {5, 95}, {95, 95}, {94, 94}});
  std::vector<std::multiset<Corners>> before;
  for (int s = 0; s < 2; ++s) before.push_back(Triangles(*mesh, mesh->GetSubMesh(s)));
  const uint64_t revision = mesh->revision();
  mesh->SortIntoCells(40);
  EXPECT_GT(mesh->revision(), revision) << "the renderer uploads the new order";
  for (int s = 0; s < 2; ++s) {
    const SubMesh sub = mesh->GetSubMesh(s);
    EXPECT_EQ(Triangles(*mesh, sub), before[s]) << "sub-mesh " << s << " keeps its own triangles";
    const std::vector<MeshCell>& cells = mesh->cells(s);
    ASSERT_EQ(cells.size(), 2u) << "sub-mesh " << s;
    // Walks the cells to show that they cover the sub-mesh's indices without a gap or an overlap,
    // ending exactly at its end.
    uint32_t next = sub.firstIndex;
    for (const MeshCell& cell : cells) {
      EXPECT_EQ(cell.range.firstIndex, next) << "cells follow each other through the sub-mesh";
      next += cell.range.indexCount;
      EXPECT_LT(cell.bounds.max.x - cell.bounds.min.x, 40) << "one square's boxes only";
      EXPECT_LT(cell.bounds.max.z - cell.bounds.min.z, 40);
    }
    EXPECT_EQ(next, sub.firstIndex + sub.indexCount);
  }
  EXPECT_TRUE(mesh->cells(2).empty());
  mesh->MarkChanged();
  EXPECT_TRUE(mesh->cells(0).empty()) << "an edited mesh has no cells until sorted again";

  auto small = BoxesAt({{5, 5}, {60, 5}});
  // The order is kept to show that a mesh too small to be split is left untouched, not sorted and
  // then given no cells.
  const std::vector<uint32_t> order = small->indices;
  small->SortIntoCells(40);
  EXPECT_TRUE(small->cells(0).empty()) << "smaller than two squares";
  EXPECT_EQ(small->indices, order);
}
