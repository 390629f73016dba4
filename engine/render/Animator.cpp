/*
 * Plays one clip at a time on its object and switches clips by bool parameters. Start picks the
 * opening clip; each Update then follows at most one transition, advances the clip time and poses
 * the object. The transition comes first, so a clip that has just begun already receives this
 * frame's time step. The current clip is held by name and looked up in clips on each use, so the
 * list may change between frames.
 */
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace holm {

bool FieldCodec<std::map<std::string, bool>>::Read(const nlohmann::json& j, std::map<std::string, bool>& out,
                                                   const FieldContext& ctx) {
  if (!j.is_object()) return false;
  std::map<std::string, bool> read;
  for (const auto& [name, value] : j.items())
    if (!FieldCodec<bool>::Read(value, read[name], ctx)) return false;
  out = std::move(read);
  return true;
}

bool FieldCodec<AnimatorTransition>::Read(const nlohmann::json& j, AnimatorTransition& out, const FieldContext& ctx) {
  if (!j.is_object()) return false;
  AnimatorTransition t;
  auto from = j.find("from"), to = j.find("to"), when = j.find("when");
  if (from == j.end() || to == j.end() || !from->is_string() || !to->is_string()) return false;
  t.from = from->get<std::string>();
  t.to = to->get<std::string>();
  // Without "when" the condition map stays empty, and FollowTransitions treats such a transition
  // as holding.
  if (when != j.end() && !FieldCodec<std::map<std::string, bool>>::Read(*when, t.when, ctx)) return false;
  out = std::move(t);
  return true;
}

void Animator::Describe(ComponentTypeBuilder<Animator>& t) {
  t.Field("parameters", &Animator::parameters);
  t.Field("clips", &Animator::clips);
  t.Field("transitions", &Animator::transitions);
  t.Field("defaultClip", &Animator::defaultClip);
  t.Field("unscaledTime", &Animator::unscaledTime);
}

void Animator::SetBool(const std::string& name, bool value) {
  if (!parameters.count(name))
    Log::Once("animator-param:" + name, "Animator on '" + gameObject().name + "' has no parameter '" + name + "'");
  // An unknown name is logged but still stored, so GetBool and the transitions see it from now on.
  parameters[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = parameters.find(name);
  return it != parameters.end() && it->second;
}

const AnimationClip* Animator::Find(const std::string& name) const {
  for (const auto& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

bool Animator::Play(const std::string& clipName) {
  const AnimationClip* clip = Find(clipName);
  // An unknown name leaves the current clip and its time untouched.
  if (!clip) return false;
  _current = clipName;
  _time = 0;
  // Posing at once shows the first pose without waiting for the next Update.
  clip->Apply(transform(), 0);
  return true;
}

void Animator::Start() {
  // If Play was called before Start, that choice is kept.
  if (!_current.empty() || clips.empty()) return;
  if (defaultClip.empty() || !Play(defaultClip)) Play(clips.front().name);
}

void Animator::FollowTransitions() {
  for (const auto& t : transitions) {
    // Skipping transitions into the current clip stops a "*" transition from restarting it every
    // frame while its conditions hold.
    if (t.to == _current || (t.from != "*" && t.from != _current)) continue;
    bool holds = true;
    for (const auto& [name, wanted] : t.when) holds = holds && GetBool(name) == wanted;
    // If the target clip does not exist, Play fails and the search goes on to later transitions.
    if (holds && Play(t.to)) return;
  }
}

void Animator::Update() {
  FollowTransitions();
  const AnimationClip* clip = Find(_current);
  if (!clip) return;
  _time += unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  // Looping clips keep their time small so it never loses precision.
  if (clip->loop && clip->length() > 0) _time = std::fmod(_time, clip->length());
  // For a clip that does not loop, _time keeps growing past the end and sampling holds the last
  // keys.
  clip->Apply(transform(), _time);
}

}  // namespace holm
