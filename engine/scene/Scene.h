#pragma once
// A loaded scene: an ordered list of root objects. Objects of a scene that is not yet
// activated (still loading) are inactive in the hierarchy.
#include <string>
#include <vector>

namespace holm {

class GameObject;
class Transform;

class Scene {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}
  const std::string& name() const { return _name; }
  // Resource path it was built from ("Scene/Main"); empty for the start-up scene.
  const std::string& path() const { return _path; }
  void SetPath(std::string path) { _path = std::move(path); }
  bool activated() const { return _activated; }

  const std::vector<Transform*>& rootTransforms() const { return _roots; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(_roots.size()); }

 private:
  friend class World;
  friend class Transform;
  friend class GameObject;
  void AddRoot(GameObject* object, int index = -1);
  void RemoveRoot(GameObject* object);

  std::string _name;
  std::string _path;
  bool _activated = false;
  std::vector<Transform*> _roots;
};

}  // namespace holm
