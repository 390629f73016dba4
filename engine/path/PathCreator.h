#pragma once
// Holds an object's Bezier path and its vertex path in world space, following the object's
// transform. Setting a new Bezier path rebuilds the vertex path at once and tells the listeners.
#include <functional>
#include <utility>
#include <vector>

#include "engine/path/BezierPath.h"
#include "engine/path/VertexPath.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

// A Bezier path in a template: {"anchors": [[x, y, z], ...], "isClosed": true, "globalNormalsAngle": 90}.
// Anchors are in the object's own space; "isClosed" defaults to true and the angle to 0.
template <>
struct FieldCodec<BezierPath> {
  static bool Read(const nlohmann::json& j, BezierPath& out, const FieldContext& ctx);
  static void Copy(const BezierPath& src, BezierPath& dst, const CloneMap&) { dst = src; }
};

class PathCreator : public Behaviour {
 public:
  using Listener = std::function<void()>;

  static void Describe(ComponentTypeBuilder<PathCreator>& type);

  const BezierPath& bezierPath() const { return _bezierPath; }
  void SetBezierPath(BezierPath bezier);
  // The sampled path in world space; moves with the object without being sampled again.
  const VertexPath& path() const;

  float vertexSpacing() const { return _vertexSpacing; }
  float maxAngleError() const { return _maxAngleError; }
  // Sampling settings; a change rebuilds the vertex path.
  void SetVertexSpacing(float spacing);
  void SetMaxAngleError(float degrees);

  // Called after every rebuild. A listener may add or remove listeners while it runs; one that is
  // removed before its turn is not called. Owners remove theirs before they go away.
  int AddPathUpdatedListener(Listener listener);
  void RemovePathUpdatedListener(int id);
  // Samples the current Bezier path again and tells the listeners.
  void TriggerPathUpdate();

  void OnDestroy() override;

 private:
  void Rebuild();
  void NotifyPathUpdated();

  BezierPath _bezierPath;
  float _vertexSpacing = VertexPath::kDefaultVertexSpacing;
  float _maxAngleError = VertexPath::kDefaultMaxAngleError;
  mutable VertexPath _vertexPath;
  mutable uint64_t _transformVersion = 0;
  std::vector<std::pair<int, Listener>> _listeners;
  int _nextListenerId = 1;
};

}  // namespace holm
