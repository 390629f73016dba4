#pragma once
// Owns every live object and scene, and drives the component lifecycle for the frame loop.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace holm {

class GameObject;
class Transform;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world the engine runs; a default one exists before any engine is made.
  static World& Current();
  static void SetCurrent(World* world);

  // Scenes.
  Scene& activeScene() { return *_activeScene; }
  Scene& dontDestroyScene() { return *_dontDestroyScene; }
  // A new scene that stays inactive until ActivateScene.
  Scene& CreateScene(const std::string& name);
  // Destroys the active scene's objects, makes `scene` active and wakes its objects.
  void ActivateScene(Scene& scene);
  void UnloadScene(Scene& scene);
  // Unloads and forgets a scene that is not active (a load that failed).
  void RemoveScene(Scene& scene);
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return _scenes; }

  GameObject* CreateObject(const std::string& name, Transform* parent, Scene* scene = nullptr);

  // Lifecycle phases, in frame order.
  void RunPendingStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void FlushDestroys();

  void Destroy(Object* object);
  void DestroyImmediate(Object* object);

  // While a batch is open, objects are built without lifecycle calls; closing the outermost
  // batch wakes everything built in it (so Awake sees a complete tree).
  void BeginBatch() { ++_batchDepth; }
  void EndBatch();
  bool inBatch() const { return _batchDepth > 0; }

  // Brings lifecycle calls of `object` and its subtree in line with their active/enabled state.
  void SyncLifecycle(GameObject& object);
  void SyncComponent(Component& component);
  void OnHierarchyActiveMaybeChanged(GameObject& object, bool wasActive);

  GameObject* Find(const std::string& name) const;
  template <typename T>
  T* FindObjectOfType() const {
    for (Component* c : _components)
      if (auto* t = dynamic_cast<T*>(c); t && c->isActiveAndEnabled()) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : _components)
      if (auto* t = dynamic_cast<T*>(c); t && c->isActiveAndEnabled()) out.push_back(t);
    return out;
  }
  // Every live component in creation order (may hold nulls while a phase runs).
  const std::vector<Component*>& components() const { return _components; }
  size_t objectCount() const { return _objects.size(); }

  void RegisterComponent(Component& component);
  // Called when an object changes scene through SetParent.
  void MoveObjectToScene(GameObject& object, Scene& scene);

 private:
  void UpdateActiveRecursive(GameObject& object, bool parentActive);
  void DestroyObjectNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
  void CompactComponents();
  // Component lists keep each member's position in it (`slot`) so removal only nulls the entry.
  static void ClearSlot(std::vector<Component*>& list, Component& component, int Component::*slot);
  static void CompactList(std::vector<Component*>& list, int Component::*slot);
  void UnregisterComponent(Component& component);

  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene* _activeScene = nullptr;
  Scene* _dontDestroyScene = nullptr;
  std::vector<std::unique_ptr<GameObject>> _objects;
  std::vector<Component*> _components;
  // The components with per-frame calls, in creation order (a subsequence of _components).
  std::vector<Component*> _frameComponents;
  std::vector<Component*> _startQueue;
  std::vector<std::shared_ptr<LifeToken>> _pendingDestroy;
  std::vector<GameObject*> _batchRoots;
  int _batchDepth = 0;
  int _iterating = 0;
  bool _needsCompact = false;
  // Set by anything that could make a queued component ready to start.
  bool _startsMayRun = false;
  bool _tearingDown = false;
};

}  // namespace holm
