#pragma once
// A small keyframe clip over an object and its children: position, Euler angles and scale are
// blended linearly between keys; visibility steps. Written in templates as
//   { "name": "Catch", "loop": false, "tracks": [
//       { "target": "Coin", "property": "position", "keys": [[0, 0, 1, 0], [0.4, 0, 3, 0]] },
//       { "target": "Coin", "property": "visible", "keys": [[0, 1], [0.4, 0]] } ] }
// where each key is [time, values...] and the target path is relative to the animator's object.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/FieldCodec.h"

namespace holm {

class Transform;

enum class AnimatedProperty { Position, Euler, Scale, Visible };

struct AnimationKey {
  float time = 0;
  Vec3 value{0};
};

struct AnimationTrack {
  std::string target;
  AnimatedProperty property = AnimatedProperty::Position;
  std::vector<AnimationKey> keys;  // by time

  Vec3 Sample(float time) const;
};

class AnimationClip {
 public:
  std::string name;
  bool loop = false;
  std::vector<AnimationTrack> tracks;

  // Time of the last key of any track.
  float length() const;
  // Poses the targets under `root` at `time` (wrapped when looping, held at the end otherwise).
  void Apply(Transform& root, float time) const;

  static bool FromJson(const nlohmann::json& j, AnimationClip& out, std::string& problem);

  static constexpr size_t kMaxKeys = 4096;
};

template <>
struct FieldCodec<AnimationClip> {
  static bool Read(const nlohmann::json& j, AnimationClip& out, const FieldContext& ctx);
  static void Copy(const AnimationClip& s, AnimationClip& d, const CloneMap&) { d = s; }
};

}  // namespace holm
