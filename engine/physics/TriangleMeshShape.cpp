/*
 * Wraps flat vertex and index arrays, three entries per vertex and per triangle, as a Bullet mesh
 * shape. Bullet keeps pointers into the arrays, so they must not be resized while the shape lives.
 */
#include "engine/physics/TriangleMeshShape.h"

namespace holm {

TriangleArrays::TriangleArrays(std::vector<btScalar> vertexData, std::vector<int> indexData)
    : vertices(std::move(vertexData)),
      indices(std::move(indexData)),
      mesh(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int), static_cast<int>(vertices.size() / 3),
           vertices.data(), 3 * sizeof(btScalar)) {}

TriangleMeshShape::TriangleMeshShape(std::vector<btScalar> vertexData, std::vector<int> indexData)
    : TriangleArrays(std::move(vertexData), std::move(indexData)), btBvhTriangleMeshShape(&mesh, true) {}

}  // namespace holm
