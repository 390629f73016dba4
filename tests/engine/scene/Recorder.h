/*
 * Provides the call log that the scene tests assert on. A Recorder pushes "tag.Method" for each
 * lifecycle call it receives, and Calls() gives access to the one list they all share.
 */
#pragma once
// A component that writes each lifecycle call into a shared log.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace holm::test {

// A static inside an inline function is one object for the whole program, so entries last until
// somebody clears them.
inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

class Recorder : public Behaviour {
 public:
  std::string tag = "r";
  void Awake() override { Calls().push_back(tag + ".Awake"); }
  void OnEnable() override { Calls().push_back(tag + ".OnEnable"); }
  void Start() override { Calls().push_back(tag + ".Start"); }
  void FixedUpdate() override { Calls().push_back(tag + ".FixedUpdate"); }
  void Update() override { Calls().push_back(tag + ".Update"); }
  void LateUpdate() override { Calls().push_back(tag + ".LateUpdate"); }
  void OnDisable() override { Calls().push_back(tag + ".OnDisable"); }
  void OnDestroy() override { Calls().push_back(tag + ".OnDestroy"); }
};

// On an active object Awake and OnEnable run inside AddComponent and are logged as "r.". If the
// object is inactive or its scene asleep, they run later and carry the given tag.
inline Recorder* AddRecorder(GameObject* go, const std::string& tag) {
  auto* r = go->AddComponent<Recorder>();
  r->tag = tag;
  return r;
}

}  // namespace holm::test
