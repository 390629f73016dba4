#pragma once
// A static triangle-mesh shape that owns its vertex and index arrays. Internal to the physics module.
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace holm {

// The arrays must exist before Bullet's mesh shape reads them, hence a base constructed first.
struct TriangleArrays {
  TriangleArrays(std::vector<btScalar> vertexData, std::vector<int> indexData);
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  btTriangleIndexVertexArray mesh;
};

class TriangleMeshShape : private TriangleArrays, public btBvhTriangleMeshShape {
 public:
  TriangleMeshShape(std::vector<btScalar> vertexData, std::vector<int> indexData);
};

}  // namespace holm
