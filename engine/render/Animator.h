#pragma once
// Switches between small keyframe clips by named bool parameters. Each frame the first
// transition whose conditions hold moves to its clip (from the named clip, or from any with "*"):
//   "parameters": { "isCatch": false },
//   "clips": [ { "name": "Idle", "loop": true, "tracks": [...] }, { "name": "Catch", "tracks": [...] } ],
//   "transitions": [ { "from": "Idle", "to": "Catch", "when": { "isCatch": true } } ]
// The first clip plays when the animator starts unless "defaultClip" names another.
#include <map>
#include <string>
#include <vector>

#include "engine/render/AnimationClip.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

struct AnimatorTransition {
  std::string from;  // "*" for any clip
  std::string to;
  std::map<std::string, bool> when;
};

template <>
struct FieldCodec<AnimatorTransition> {
  static bool Read(const nlohmann::json& j, AnimatorTransition& out, const FieldContext& ctx);
  static void Copy(const AnimatorTransition& s, AnimatorTransition& d, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<std::map<std::string, bool>> {
  // { "name": true, ... }
  static bool Read(const nlohmann::json& j, std::map<std::string, bool>& out, const FieldContext& ctx);
  static void Copy(const std::map<std::string, bool>& s, std::map<std::string, bool>& d, const CloneMap&) { d = s; }
};

class Animator : public Behaviour {
 public:
  std::map<std::string, bool> parameters;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorTransition> transitions;
  std::string defaultClip;
  bool unscaledTime = false;

  static void Describe(ComponentTypeBuilder<Animator>& t);

  void SetBool(const std::string& name, bool value);
  // False for an unknown parameter.
  bool GetBool(const std::string& name) const;
  // Starts a clip from its beginning; false when there is no clip of that name.
  bool Play(const std::string& clipName);
  // Empty before the first clip starts.
  const std::string& currentClip() const { return _current; }
  float clipTime() const { return _time; }

  void Start() override;
  void Update() override;

 private:
  const AnimationClip* Find(const std::string& name) const;
  void FollowTransitions();

  std::string _current;
  float _time = 0;
};

}  // namespace holm
