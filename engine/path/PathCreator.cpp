/*
 * Keeps a sampled world-space path in step with a Bezier path, the sampling settings and the
 * object's transform. Changes to the curve or the settings resample at once and then notify
 * listeners. Transform changes are picked up lazily when the path is next read, reuse the existing
 * samples and notify nobody.
 */
#include "engine/path/PathCreator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace holm {

bool FieldCodec<BezierPath>::Read(const nlohmann::json& j, BezierPath& out, const FieldContext& ctx) {
  if (!j.is_object() || !j.contains("anchors") || !j["anchors"].is_array()) return false;
  std::vector<Vec3> anchors;
  for (const auto& a : j["anchors"]) {
    Vec3 p;
    if (!FieldCodec<Vec3>::Read(a, p, ctx)) return false;
    anchors.push_back(p);
  }
  bool isClosed = true;
  if (j.contains("isClosed") && !FieldCodec<bool>::Read(j["isClosed"], isClosed, ctx)) return false;
  float angle = 0.f;
  if (j.contains("globalNormalsAngle") && !FieldCodec<float>::Read(j["globalNormalsAngle"], angle, ctx)) return false;
  // The output is assigned after every field has parsed, so a failed read leaves it untouched. The
  // angle is set afterwards because this assignment replaces the whole object, angle included.
  out = BezierPath(std::move(anchors), isClosed);
  out.SetGlobalNormalsAngle(angle);
  return true;
}

void PathCreator::Describe(ComponentTypeBuilder<PathCreator>& type) {
  type.Property<BezierPath>(
          "bezierPath", [](const PathCreator& p) { return p.bezierPath(); },
          [](PathCreator& p, const BezierPath& b) { p.SetBezierPath(b); })
      .Property<float>(
          "vertexSpacing", [](const PathCreator& p) { return p.vertexSpacing(); },
          [](PathCreator& p, const float& v) { p.SetVertexSpacing(v); })
      .Property<float>(
          "maxAngleError", [](const PathCreator& p) { return p.maxAngleError(); },
          [](PathCreator& p, const float& v) { p.SetMaxAngleError(v); });
}

void PathCreator::SetBezierPath(BezierPath bezier) {
  _bezierPath = std::move(bezier);
  TriggerPathUpdate();
}

const VertexPath& PathCreator::path() const {
  // The version comparison makes repeated reads cheap while the object stands still. The cached
  // members are mutable so that this can happen in a const getter.
  if (_gameObject && transform().version() != _transformVersion) {
    _vertexPath.SetTransform(transform().localToWorldMatrix());
    _transformVersion = transform().version();
  }
  return _vertexPath;
}

void PathCreator::SetVertexSpacing(float spacing) {
  if (!std::isfinite(spacing) || spacing <= 0.f) {
    Log::Warn("PathCreator: vertex spacing {} refused", spacing);
    return;
  }
  // An unchanged value skips both the resampling and the listener calls.
  if (spacing == _vertexSpacing) return;
  _vertexSpacing = spacing;
  TriggerPathUpdate();
}

void PathCreator::SetMaxAngleError(float degrees) {
  if (!std::isfinite(degrees) || degrees <= 0.f) {
    Log::Warn("PathCreator: angle error {} refused", degrees);
    return;
  }
  if (degrees == _maxAngleError) return;
  _maxAngleError = degrees;
  TriggerPathUpdate();
}

int PathCreator::AddPathUpdatedListener(Listener listener) {
  // Ids count upward and are not handed out again on removal, so an old id does not match a later
  // listener.
  const int id = _nextListenerId++;
  _listeners.emplace_back(id, std::move(listener));
  return id;
}

void PathCreator::RemovePathUpdatedListener(int id) {
  std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
}

void PathCreator::TriggerPathUpdate() {
  Rebuild();
  NotifyPathUpdated();
}

// Emptying the list also ends a notification in progress, since the remaining snapshot entries are
// no longer found in it.
void PathCreator::OnDestroy() { _listeners.clear(); }

void PathCreator::Rebuild() {
  const Mat4 localToWorld = _gameObject ? transform().localToWorldMatrix() : Mat4(1.f);
  _vertexPath = VertexPath(_bezierPath, localToWorld, _vertexSpacing, _maxAngleError);
  // Recording the version here spares the next path() call a second transform of the same samples.
  _transformVersion = _gameObject ? transform().version() : 0;
}

// Works on a copy so listeners can change the list; a listener removed meanwhile is skipped.
void PathCreator::NotifyPathUpdated() {
  const auto snapshot = _listeners;
  // Taken before the first call: once a listener has destroyed the holder, members can't be read,
  // but this local token still can.
  const auto life = lifeToken();
  for (const auto& [id, listener] : snapshot) {
    const bool stillListening =
        std::any_of(_listeners.begin(), _listeners.end(), [id = id](const auto& entry) { return entry.first == id; });
    if (stillListening && listener) listener();
    // A listener may have destroyed this holder outright.
    if (!life->object) return;
  }
}

}  // namespace holm
