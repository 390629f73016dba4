/*
 * Reads keyframe clips from JSON and poses a transform hierarchy from them. FromJson validates
 * each track and sorts its keys by time, an order that Sample and length rely on. Apply wraps the
 * time if the clip loops, finds each track's target under the root and lets ApplyTrack write the
 * sampled value to it. A clip holds no playback state, so the caller supplies the time on every
 * call.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace holm {

namespace {
std::string StringOr(const nlohmann::json& j, const char* key, const std::string& fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Names match exactly, including case, and out is left alone when none does.
bool ReadProperty(const nlohmann::json& j, AnimatedProperty& out) {
  static const std::pair<const char*, AnimatedProperty> kNames[] = {{"position", AnimatedProperty::Position},
                                                                    {"euler", AnimatedProperty::Euler},
                                                                    {"scale", AnimatedProperty::Scale},
                                                                    {"visible", AnimatedProperty::Visible}};
  if (!j.is_string()) return false;
  for (const auto& [name, value] : kNames)
    if (j.get<std::string>() == name) {
      out = value;
      return true;
    }
  return false;
}

bool ReadKey(const nlohmann::json& j, AnimatedProperty property, AnimationKey& key) {
  if (!j.is_array() || j.empty()) return false;
  // Every element, the time included, must be a finite number before any of them is used.
  for (const auto& v : j)
    if (!v.is_number() || !std::isfinite(v.get<double>())) return false;
  key.time = j[0].get<float>();
  // Visibility takes exactly one value after the time. Any nonzero number is stored as 1, which
  // ApplyTrack later compares with 0.5.
  if (property == AnimatedProperty::Visible) {
    if (j.size() != 2) return false;
    key.value = Vec3(j[1].get<float>() != 0 ? 1.f : 0.f);
    return true;
  }
  // A scale may be one uniform number.
  if (property == AnimatedProperty::Scale && j.size() == 2) {
    key.value = Vec3(j[1].get<float>());
    return true;
  }
  // What remains needs a time and three components: [0.4, 2] is a valid scale key but is refused
  // for a position.
  if (j.size() != 4) return false;
  key.value = Vec3(j[1].get<float>(), j[2].get<float>(), j[3].get<float>());
  return true;
}

void ApplyTrack(const AnimationTrack& track, Transform& target, float time) {
  const Vec3 v = track.Sample(time);
  switch (track.property) {
    case AnimatedProperty::Position:
      target.SetLocalPosition(v);
      break;
    case AnimatedProperty::Euler:
      target.SetLocalEulerAngles(v);
      break;
    case AnimatedProperty::Scale:
      target.SetLocalScale(v);
      break;
    case AnimatedProperty::Visible:
      // Visibility switches the mesh renderers and leaves the game objects themselves as they are.
      for (MeshRenderer* r : target.gameObject().GetComponentsInChildren<MeshRenderer>(true)) r->SetEnabled(v.x > 0.5f);
      break;
  }
}
}  // namespace

Vec3 AnimationTrack::Sample(float time) const {
  // FromJson refuses tracks without keys, so this serves tracks built in code. Note that a scale
  // track would then give zero scale.
  if (keys.empty()) return Vec3(0);
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Finds the first key later than time. Times at or before the first key have already returned,
  // so there is a key before it for prev to use.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimationKey& k) { return t < k.time; });
  auto prev = next - 1;
  // A visibility key holds until the next one is reached, with no blending.
  if (property == AnimatedProperty::Visible) return prev->value;
  const float span = next->time - prev->time;
  // With keys at 0 and 0.4 whose y is 1 and 3, time 0.1 gives f = 0.25 and y = 1.5. Euler angles
  // blend per component in the same way, so 350 to 10 degrees turns back through 180 and not
  // across 0.
  const float f = span > 0 ? (time - prev->time) / span : 1.f;
  return glm::mix(prev->value, next->value, f);
}

// Looks only at each track's last key, so the keys must be sorted. A clip without keys has length
// 0.
float AnimationClip::length() const {
  float end = 0;
  for (const auto& t : tracks)
    if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
  return end;
}

void AnimationClip::Apply(Transform& root, float time) const {
  const float end = length();
  // Negative times start at 0, and a time equal to the length wraps to the first pose: with length
  // 1, 2.5 becomes 0.5 and 1 becomes 0. The test for end keeps fmod from dividing by zero.
  if (loop && end > 0) time = std::fmod(std::max(time, 0.f), end);
  for (const auto& track : tracks) {
    // A target that is not found is skipped, and the other tracks still apply.
    Transform* target = track.target.empty() ? &root : root.Find(track.target);
    if (target) ApplyTrack(track, *target, time);
  }
}

bool AnimationClip::FromJson(const nlohmann::json& j, AnimationClip& out, std::string& problem) {
  if (!j.is_object()) {
    problem = "a clip is not an object";
    return false;
  }
  // The clip is built aside and moved to out at the very end, so a failure leaves out unchanged.
  AnimationClip clip;
  clip.name = StringOr(j, "name", "");
  if (auto loop = j.find("loop"); loop != j.end() && loop->is_boolean()) clip.loop = loop->get<bool>();
  auto tracks = j.find("tracks");
  if (tracks == j.end() || !tracks->is_array()) {
    problem = "clip '" + clip.name + "' has no \"tracks\"";
    return false;
  }
  for (const auto& t : *tracks) {
    AnimationTrack track;
    if (!t.is_object() || !t.contains("property") || !ReadProperty(t["property"], track.property)) {
      problem = "clip '" + clip.name + "': a track has no known \"property\"";
      return false;
    }
    track.target = StringOr(t, "target", "");
    auto keys = t.find("keys");
    // A track with more than kMaxKeys keys fails here too, with the same message as one that has
    // none.
    if (keys == t.end() || !keys->is_array() || keys->empty() || keys->size() > kMaxKeys) {
      problem = "clip '" + clip.name + "': a track needs \"keys\"";
      return false;
    }
    for (const auto& k : *keys) {
      AnimationKey key;
      if (!ReadKey(k, track.property, key)) {
        problem = "clip '" + clip.name + "': bad key";
        return false;
      }
      track.keys.push_back(key);
    }
    // The stable sort keeps keys of equal time in file order. Two keys at 0.4 in the middle of a
    // track thus make a jump: the value heads for the first and takes the second from 0.4 on.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    clip.tracks.push_back(std::move(track));
  }
  out = std::move(clip);
  return true;
}

bool FieldCodec<AnimationClip>::Read(const nlohmann::json& j, AnimationClip& out, const FieldContext& ctx) {
  std::string problem;
  if (AnimationClip::FromJson(j, out, problem)) return true;
  ctx.Problem(problem);
  return false;
}

}  // namespace holm
