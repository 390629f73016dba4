// Road pieces: each loads cleanly, ends where its kind says, carries path markers on its reference
// line, and is solid ground where a car drives.
#include "ContentFixture.h"
#include "engine/path/PathCreator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/stage/MapTool.h"
#include "game/world/GeneratePath.h"

using namespace holm;
using namespace holm::contenttest;

namespace {

std::string PiecePath(int level, const PieceShape& shape) {
  return "Prefabs/InGame/Plane/" + std::to_string(level) + shape.kind;
}

// The reference line from the piece's origin through its markers to its end.
std::vector<Pose> MarkerChain(GameObject& piece) {
  // The origin takes index 0, so the distance from the piece's start to its first marker can be
  // measured like the others. A piece with no pathPosition gives just its origin and end. Marker
  // positions are local to pathPosition and the end is local to the piece, so the two fit together
  // only while pathPosition has no offset of its own.
  std::vector<Pose> chain{{Vec3(0), 0}};
  if (Transform* along = piece.transform().Find("pathPosition"))
    for (Transform* q : along->children()) chain.push_back({q->localPosition(), q->localEulerAngles().y});
  if (Transform* end = piece.transform().Find("endPosition"))
    chain.push_back({end->localPosition(), end->localEulerAngles().y});
  return chain;
}

}  // namespace

TEST_F(ContentTest, EveryPieceLoadsCleanlyAndEndsWhereItsKindTurns) {
  for (int level : kLevels)
    for (const PieceShape& shape : PieceShapes()) {
      SCOPED_TRACE(std::to_string(level) + shape.kind);
      std::vector<std::string> problems;
      GameObject* piece = Place(PiecePath(level, shape), problems);
      ASSERT_NE(piece, nullptr);
      EXPECT_TRUE(problems.empty()) << problems.front();
      auto* renderer = piece->GetComponent<MeshRenderer>();
      ASSERT_NE(renderer, nullptr);
      EXPECT_NE(renderer->mesh, Mesh::Placeholder());
      // The sizes are compared fatally, because each submesh is drawn with the material at its own
      // index.
      ASSERT_EQ(static_cast<int>(renderer->materials.size()), static_cast<int>(renderer->mesh->submeshes.size()));
      for (const auto& material : renderer->materials) EXPECT_NE(material, Material::Placeholder());

      Transform* end = piece->transform().Find("endPosition");
      ASSERT_NE(end, nullptr);
      // For _B2, 45 degrees at radius 40, the path is 31.4 long and ends at x = 40 - 40 cos 45 =
      // 11.72, z = 40 sin 45 = 28.28, with yaw 45. An S-bend such as _F1_R ends at x = 8, z = 40
      // and faces straight ahead again.
      const Pose expected = shape.End();
      EXPECT_NEAR(end->localPosition().x, expected.position.x, 0.01f);
      EXPECT_NEAR(end->localPosition().y, 0, 1e-4f);
      EXPECT_NEAR(end->localPosition().z, expected.position.z, 0.01f);
      // The difference is folded, so a left turn stored as 315 degrees equals the expected -45.
      EXPECT_NEAR(YawDifference(end->localEulerAngles().y, expected.yaw), 0, 0.05f);
      DestroyImmediate(piece);
    }
}

TEST_F(ContentTest, PathMarkersFollowTheReferenceLineFacingAlongIt) {
  for (int level : kLevels)
    for (const PieceShape& shape : PieceShapes()) {
      SCOPED_TRACE(std::to_string(level) + shape.kind);
      std::vector<std::string> problems;
      GameObject* piece = Place(PiecePath(level, shape), problems);
      ASSERT_NE(piece, nullptr);
      const std::vector<Pose> chain = MarkerChain(*piece);
      if (shape.curved()) {
        // Five entries are the origin, the end and at least three markers between them.
        ASSERT_GE(chain.size(), 5u) << "a bend needs markers to be followed";
      }
      float travelled = 0;
      // Only the markers are walked here, without the origin and the end. A straight piece that
      // has no markers gives a chain of two and skips the loop.
      for (size_t k = 1; k + 1 < chain.size(); ++k) {
        const Pose& q = chain[k];
        EXPECT_LE(shape.DistanceTo(q.position), 0.05f);
        // Lane paths are offset along each marker's right, so it must face along the road.
        float bestS = 0, best = 1e9f;
        // Finds how far along the line the marker lies by trying 4001 evenly spaced points, 0.02
        // apart on the longest straight of 80. That distance gives both the heading to compare
        // with and the order of the markers.
        for (int i = 0; i <= 4000; ++i) {
          const float s = shape.pathLength() * i / 4000.f;
          const float d = glm::distance(shape.At(s).position, q.position);
          if (d < best) best = d, bestS = s;
        }
        EXPECT_NEAR(YawDifference(q.yaw, shape.At(bestS).yaw), 0, 0.5f);
        // The comparison is strict and starts from 0, so a marker on the origin or two markers on
        // one spot fail as well.
        EXPECT_GT(bestS, travelled) << "markers run in road order";
        travelled = bestS;
      }
      if (shape.curved())
        for (size_t k = 1; k < chain.size(); ++k) {
          const float step = glm::distance(chain[k - 1].position, chain[k].position);
          EXPECT_GE(step, 5.f);
          EXPECT_LE(step, 10.f);
        }
      DestroyImmediate(piece);
    }
}

TEST_F(ContentTest, LanesAreLevelGroundWithKerbsAndPavementsBesideThem) {
  for (int level : kLevels)
    for (const PieceShape& shape : PieceShapes()) {
      SCOPED_TRACE(std::to_string(level) + shape.kind);
      std::vector<std::string> problems;
      GameObject* piece = Place(PiecePath(level, shape), problems);
      ASSERT_NE(piece, nullptr);
      Physics::SyncTransforms();
      const float hw = HalfWidth(level);
      // The fractions stay short of 0 and 1 so that no ray falls exactly on the piece's edge; on a
      // length of 40 the first lies 0.8 in.
      for (float t : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f}) {
        const Pose at = shape.At(shape.pathLength() * t);
        for (int lane = 1; lane <= level; ++lane)
          for (float side : {-1.f, 1.f}) {
            // Lane 1 is probed 2.7 from the centre line and lane 2 at 6.7. The outermost probe is
            // thus 2 inside the asphalt's edge at every level. A negative lane number in a failure
            // message means the left side.
            const Vec3 p = Offset(at, side * (4.f * lane - 1.3f));
            const auto y = SurfaceBelow(*piece, p.x, p.z);
            ASSERT_TRUE(y.has_value()) << "lane " << lane * side << " at " << t;
            EXPECT_NEAR(*y, 0, 0.005f) << "lane " << lane * side << " at " << t;
          }
      }
      // A metre in, every piece has its kerbs and pavements; beyond them lies grass.
      const Pose start = shape.At(1);
      for (float side : {-1.f, 1.f}) {
        struct Probe {
          float lateral, height;
        };
        // At level 2 the probes lie 8.85, 10.5 and 17 from the centre line. Kerb and pavement
        // differ by just 0.02 in height, which the tolerance of 0.005 still tells apart.
        for (const Probe& probe :
             {Probe{hw + 0.15f, kKerbTop}, Probe{hw + 1.8f, kPavementTop}, Probe{PavementEdge(level) + 5, kGrass}}) {
          const Vec3 p = Offset(start, side * probe.lateral);
          const auto y = SurfaceBelow(*piece, p.x, p.z);
          ASSERT_TRUE(y.has_value()) << side * probe.lateral;
          EXPECT_NEAR(*y, probe.height, 0.005f) << side * probe.lateral;
        }
      }
      DestroyImmediate(piece);
    }
}

TEST_F(ContentTest, TheRoadsReferencePathJoinedFromThePiecesRunsAlongTheirCentreLine) {
  for (int level : kLevels) {
    SCOPED_TRACE(level);
    GameObject* plane = GameObject::Create("Plane");
    auto* builder = plane->AddComponent<MapTool>();
    builder->roadLevel = level;
    plane->AddComponent<GeneratePath>()->rootPlane = plane;
    auto* holder = plane->AddComponent<PathCreator>();
    for (const PieceShape& shape : PieceShapes())
      if (shape.kind != "_C3")
        if (GameObject* piece = Instantiate(PiecePath(level, shape), &plane->transform()))
          piece->name = std::to_string(level) + shape.kind;
    builder->OnReset();
    const std::vector<Transform*> pieces = plane->transform().children();
    // Only 18 of the 19 kinds were added above, so the reset has to bring the count up to the full
    // table.
    ASSERT_EQ(pieces.size(), PieceShapes().size());
    // The way out lies 0.1 right of the line; the turns at both ends of the loop are left out.
    const VertexPath& path = holder->path();
    float worst = 0;
    int checked = 0;
    for (float d = 0; d < path.length() / 2; d += 1.f) {
      const Vec3 p = path.GetPointAtDistance(d);
      float nearest = 1e9f;
      size_t nearestPiece = 0;
      for (size_t i = 0; i < pieces.size(); ++i) {
        const PieceShape& shape = ShapeOf(pieces[i]->gameObject().name.substr(1));
        const Vec3 local = pieces[i]->InverseTransformPoint(p);
        // No point of a piece's line is farther from its origin than the path is long, so a point
        // rejected here is more than 10 away from the line. This spares the 4001 samples of
        // DistanceTo for distant pieces.
        if (glm::length(local) > shape.pathLength() + 10) continue;
        const float distance = shape.DistanceTo(local);
        if (distance < nearest) nearest = distance, nearestPiece = i;
      }
      // The first and last pieces hold the turns of the loop. A point within reach of no piece
      // keeps index 0 and is dropped here too, so the required count below keeps the test from
      // passing on dropped points alone.
      if (nearestPiece == 0 || nearestPiece + 1 == pieces.size()) continue;
      worst = std::max(worst, nearest);
      ++checked;
    }
    EXPECT_GT(checked, 500);
    // The limit leaves room for the 0.1 by which the way out is offset, plus the error of sampling
    // both curves.
    EXPECT_LT(worst, 0.25f);
    DestroyImmediate(plane);
  }
}
