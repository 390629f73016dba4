/*
 * Runs scene loads one at a time, in the order requested. LoadSceneAsync only queues an operation;
 * each Update steps the front one, building on one call and activating on a later one. LoadScene
 * calls Update until its own operation is done, so loads queued earlier finish first.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace holm {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
  // The stored list is run once, so a late callback has to run right away.
  if (_isDone)
    callback(*this);
  else
    _completed.push_back(std::move(callback));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& path) {
  auto op = std::make_shared<AsyncOperation>();
  op->_path = path;
  _queue.push_back(op);
  return op;
}

bool SceneManager::LoadScene(const std::string& path) {
  auto op = LoadSceneAsync(path);
  while (!op->isDone()) Update();
  return op->succeeded();
}

void SceneManager::Update() {
  if (_queue.empty()) return;
  auto op = _queue.front();
  Step(*op);
  if (op->_isDone) {
    // Removed before the callbacks run, so that a callback which starts another load does not find
    // this one at the front.
    _queue.erase(_queue.begin());
    auto callbacks = std::move(op->_completed);
    for (auto& cb : callbacks) cb(*op);
  }
}

// Stage 0 builds the scene asleep; stage 1 waits for activation, then swaps scenes.
void SceneManager::Step(AsyncOperation& op) {
  if (op._stage == 0) {
    op._scene = &_world.CreateScene(op._path);
    op._scene->SetPath(op._path);
    const bool built = _builder && _builder(op._path, *op._scene);
    if (!built) {
      Log::Error("Scene could not be loaded: {}", op._path);
      _world.RemoveScene(*op._scene);
      op._scene = nullptr;
      op._progress = 1;
      // A failed load also counts as done: its callbacks run, with succeeded() still false.
      op._isDone = true;
      return;
    }
    op._progress = 0.9f;
    op._stage = 1;
    return;
  }
  if (!op.allowSceneActivation) return;
  _world.ActivateScene(*op._scene);
  op._progress = 1;
  op._succeeded = true;
  op._isDone = true;
}

}  // namespace holm
