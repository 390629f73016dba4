#pragma once
// Scene changes by template path, loaded over several frames by the frame loop.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace holm {

class Scene;
class World;

// One scene load in progress. Progress stops at 0.9 while activation is held back.
class AsyncOperation {
 public:
  float progress() const { return _progress; }
  bool isDone() const { return _isDone; }
  bool allowSceneActivation = true;
  // Run once, after the new scene is active.
  void OnCompleted(std::function<void(AsyncOperation&)> callback);
  const std::string& path() const { return _path; }
  bool succeeded() const { return _succeeded; }

 private:
  friend class SceneManager;
  std::string _path;
  float _progress = 0;
  bool _isDone = false;
  bool _succeeded = false;
  int _stage = 0;
  Scene* _scene = nullptr;
  std::vector<std::function<void(AsyncOperation&)>> _completed;
};

class SceneManager {
 public:
  // Builds the scene at `path` into `scene` (its objects stay asleep until activation); false when
  // the path does not name a scene.
  using SceneBuilder = std::function<bool(const std::string& path, Scene& scene)>;

  explicit SceneManager(World& world) : _world(world) {}
  void SetBuilder(SceneBuilder builder) { _builder = std::move(builder); }

  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& path);
  // Builds and activates at once.
  bool LoadScene(const std::string& path);
  // Advances the loads in progress; the frame loop calls it once per frame.
  void Update();
  bool loading() const { return !_queue.empty(); }

 private:
  void Step(AsyncOperation& op);

  World& _world;
  SceneBuilder _builder;
  std::vector<std::shared_ptr<AsyncOperation>> _queue;
};

}  // namespace holm
