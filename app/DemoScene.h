#pragma once
// The start scene until scenes are loaded from templates: a few cars circling a roundabout and a
// reporter that logs their progress, built in code.
#include <string>

namespace holm {

class Scene;

class DemoScene {
 public:
  static constexpr const char* kPath = "Scene/Demo";
  static bool Build(const std::string& path, Scene& scene);
};

}  // namespace holm
