/*
 * Owns the scenes and objects and drives component callbacks from creation to destruction. Changes
 * in the tree first update the active flags, then SyncLifecycle brings each component into line
 * with Awake, OnEnable or OnDisable and queues it for Start; the phase runners call only started,
 * active components. Callbacks may create or destroy objects at nearly any point, so loops use
 * indices or weak handles, and component lists null their slots until no phase is running. Destroy
 * only queues, while FlushDestroys and DestroyImmediate do the freeing.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace holm {

namespace {
World* g_current = nullptr;

// Counts a phase in progress so that removals during it only null their slots.
struct IterationGuard {
  int& depth;
  explicit IterationGuard(int& d) : depth(d) { ++depth; }
  ~IterationGuard() { --depth; }
};
}  // namespace

World::World() {
  _scenes.push_back(std::make_unique<Scene>("Start"));
  _activeScene = _scenes.back().get();
  _activeScene->_activated = true;
  _scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
  _dontDestroyScene = _scenes.back().get();
  _dontDestroyScene->_activated = true;
}

// Callbacks run during the unload may ask for World::Current, so this world is made current until
// its objects are gone. Afterwards the previous one returns, or null if it was this world.
World::~World() {
  _tearingDown = true;
  World* previous = g_current;
  g_current = this;
  for (auto& scene : _scenes) UnloadScene(*scene);
  g_current = previous == this ? nullptr : previous;
}

// Creates a fallback world on first use when none is set, so the result is always a valid
// reference.
World& World::Current() {
  if (!g_current) {
    static World fallback;
    g_current = &fallback;
  }
  return *g_current;
}

void World::SetCurrent(World* world) { g_current = world; }

Scene& World::CreateScene(const std::string& name) {
  _scenes.push_back(std::make_unique<Scene>(name));
  return *_scenes.back();
}

// Rereads the root list on every turn, because each destroy shortens it and callbacks may change
// it.
void World::UnloadScene(Scene& scene) {
  while (!scene._roots.empty()) DestroyImmediate(&scene._roots.back()->gameObject());
}

void World::RemoveScene(Scene& scene) {
  if (&scene == _activeScene || &scene == _dontDestroyScene) return;
  UnloadScene(scene);
  _scenes.erase(std::remove_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == &scene; }),
                _scenes.end());
}

// The old scene is emptied before the new one wakes. It is still the active scene meanwhile, so
// root objects its callbacks create without naming a scene land in it and are destroyed by the
// same loop. The old Scene itself is then freed, and references to it become invalid.
void World::ActivateScene(Scene& scene) {
  if (&scene == _activeScene) return;
  Scene* old = _activeScene;
  UnloadScene(*old);
  _activeScene = &scene;
  scene._activated = true;
  // The batch holds back callbacks until the flags of all roots are set, so the first Awake
  // already sees the whole scene as active. The activated flag must be set before this, or every
  // object would stay inactive.
  BeginBatch();
  for (Transform* root : std::vector<Transform*>(scene._roots)) {
    UpdateActiveRecursive(root->gameObject(), true);
    _batchRoots.push_back(&root->gameObject());
  }
  EndBatch();
  if (old != _dontDestroyScene) {
    _scenes.erase(std::remove_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == old; }),
                  _scenes.end());
  }
}

// A parent decides the scene and overrides the argument; with neither, the active scene is used.
GameObject* World::CreateObject(const std::string& name, Transform* parent, Scene* scene) {
  Scene& target = parent ? parent->gameObject().scene() : (scene ? *scene : *_activeScene);
  auto object = std::unique_ptr<GameObject>(new GameObject(name, target));
  GameObject* raw = object.get();
  // The index must equal the object's slot in the list, since DestroyObjectNow finds it that way.
  raw->_worldIndex = static_cast<int>(_objects.size());
  _objects.push_back(std::move(object));
  raw->_transform.AttachTo(parent, -1);
  raw->_activeInHierarchy = target._activated && (!parent || parent->gameObject()._activeInHierarchy);
  raw->_transform.MarkDirty();
  return raw;
}

// Components without frame phases stay out of the list that is walked every frame.
void World::RegisterComponent(Component& component) {
  component._worldIndex = static_cast<int>(_components.size());
  _components.push_back(&component);
  if (component._framePhases == 0) return;
  component._frameIndex = static_cast<int>(_frameComponents.size());
  _frameComponents.push_back(&component);
}

// Nulls the slot instead of erasing it, so the other indices stay valid and a running loop does
// not skip a neighbour. An index of -1 means not listed.
void World::ClearSlot(std::vector<Component*>& list, Component& component, int Component::*slot) {
  const int index = component.*slot;
  if (index >= 0 && index < static_cast<int>(list.size())) list[index] = nullptr;
  component.*slot = -1;
}

// Closes the gaps in order and renumbers: [A, null, B] becomes [A, B], and B's slot changes from 2
// to 1.
void World::CompactList(std::vector<Component*>& list, int Component::*slot) {
  size_t out = 0;
  for (Component* c : list) {
    if (!c) continue;
    c->*slot = static_cast<int>(out);
    list[out++] = c;
  }
  list.resize(out);
}

void World::UnregisterComponent(Component& component) {
  ClearSlot(_components, component, &Component::_worldIndex);
  ClearSlot(_frameComponents, component, &Component::_frameIndex);
  std::replace(_startQueue.begin(), _startQueue.end(), &component, static_cast<Component*>(nullptr));
  _needsCompact = true;
}

// Waits while any phase is running, since moving entries would upset the loop's position.
void World::CompactComponents() {
  if (!_needsCompact || _iterating > 0) return;
  CompactList(_components, &Component::_worldIndex);
  CompactList(_frameComponents, &Component::_frameIndex);
  _startQueue.erase(std::remove(_startQueue.begin(), _startQueue.end(), nullptr), _startQueue.end());
  _needsCompact = false;
}

// Moves one component to the state its object and enabled flag call for; calling it again without
// a change does nothing. Each flag is set before its callback, so a nested call does not repeat
// it. OnDisable goes only to components that have had OnEnable.
void World::SyncComponent(Component& c) {
  _startsMayRun = true;
  if (_batchDepth > 0 || c._destroyed || c.gameObject()._beingDestroyed) return;
  GameObject& go = c.gameObject();
  if (go._activeInHierarchy) {
    if (!c._awoken) {
      c._awoken = true;
      c.Awake();
      if (c._destroyed || go._beingDestroyed) return;
    }
    // Awake may have switched things off again.
    if (go._activeInHierarchy && c.enabledSelf() && !c._enableCalled) {
      c._enableCalled = true;
      c.OnEnable();
      if (!c._started && !c._startQueued) {
        c._startQueued = true;
        _startQueue.push_back(&c);
      }
    }
  }
  if ((!go._activeInHierarchy || !c.enabledSelf()) && c._enableCalled) {
    c._enableCalled = false;
    c.OnDisable();
  }
}

// Components come before children. The child list is copied into handles because callbacks can
// destroy or reparent children; those gone or moved elsewhere are skipped.
void World::SyncLifecycle(GameObject& object) {
  if (_batchDepth > 0) return;
  Handle<GameObject> alive(&object);
  for (size_t i = 0; i < object._components.size() && alive; ++i) SyncComponent(*object._components[i]);
  if (!alive) return;
  const std::vector<Transform*> children = object._transform.children();
  std::vector<Handle<GameObject>> handles;
  handles.reserve(children.size());
  for (Transform* child : children) handles.emplace_back(&child->gameObject());
  for (auto& h : handles)
    if (GameObject* child = h.Get(); child && child->_transform.parent() == &object._transform) SyncLifecycle(*child);
}

// Only sets flags and calls no component. One inactive object, or a scene not yet activated, makes
// everything below inactive too.
void World::UpdateActiveRecursive(GameObject& object, bool parentActive) {
  _startsMayRun = true;
  object._activeInHierarchy = parentActive && object._activeSelf && object._scene->_activated;
  for (Transform* child : object._transform.children())
    UpdateActiveRecursive(child->gameObject(), object._activeInHierarchy);
}

// The caller must read wasActive before its change. Within a batch the flags are still updated at
// once, but the callbacks wait for EndBatch.
void World::OnHierarchyActiveMaybeChanged(GameObject& object, bool wasActive) {
  Transform* parent = object._transform.parent();
  UpdateActiveRecursive(object, parent ? parent->gameObject()._activeInHierarchy : true);
  if (_batchDepth > 0) {
    _batchRoots.push_back(&object);
    return;
  }
  if (wasActive != object._activeInHierarchy) SyncLifecycle(object);
}

void World::EndBatch() {
  // Only the outermost end does the work; an end without a begin is ignored.
  if (_batchDepth == 0 || --_batchDepth > 0) return;
  std::vector<Handle<GameObject>> roots;
  for (GameObject* g : _batchRoots) roots.emplace_back(g);
  // Emptied before the callbacks run, so a batch begun inside them starts with its own list.
  _batchRoots.clear();
  for (auto& h : roots)
    if (GameObject* g = h.Get()) SyncLifecycle(*g);
}

void World::MoveObjectToScene(GameObject& object, Scene& scene) {
  if (object._scene == &scene) return;
  const bool wasActive = object._activeInHierarchy;
  const auto& oldRoots = object._scene->_roots;
  const bool wasRoot = std::find(oldRoots.begin(), oldRoots.end(), &object._transform) != oldRoots.end();
  if (wasRoot) object._scene->RemoveRoot(&object);
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  // The whole subtree must point to the new scene before the flags are recomputed, because they
  // depend on that scene being activated.
  for (GameObject* g : subtree) g->_scene = &scene;
  if (wasRoot) scene.AddRoot(&object);
  OnHierarchyActiveMaybeChanged(object, wasActive);
}

void World::RunPendingStarts() {
  // Components queued but switched off wait here; passes over them alone would change nothing.
  if (!_startsMayRun) return;
  // Cleared before any Start runs, so that a change made by a Start asks for another pass.
  _startsMayRun = false;
  // Starts may create more components; they wait for the next pass.
  std::vector<Component*> queue;
  queue.swap(_startQueue);
  // Handles let an earlier Start destroy a component further down the queue.
  std::vector<Handle<Component>> handles;
  handles.reserve(queue.size());
  for (Component* c : queue)
    if (c) handles.emplace_back(c);
  for (auto& h : handles) {
    Component* c = h.Get();
    if (!c || c->_started) continue;
    if (c->isActiveAndEnabled()) {
      c->_started = true;
      c->_startQueued = false;
      c->Start();
    } else {
      // Its queued flag stays set, which keeps SyncComponent from adding it a second time.
      _startQueue.push_back(c);  // starts when it is enabled
    }
  }
}

// The size is reread each turn because callbacks may add components. The inner braces end the
// guard before CompactComponents, which would otherwise see a phase in progress and do nothing.
#define HOLM_RUN_PHASE(method, phase)                                                            \
  {                                                                                              \
    IterationGuard guard(_iterating);                                                            \
    for (size_t i = 0; i < _frameComponents.size(); ++i) {                                       \
      Component* c = _frameComponents[i];                                                        \
      if (c && (c->_framePhases & phase) && c->_started && c->isActiveAndEnabled()) c->method(); \
    }                                                                                            \
  }                                                                                              \
  CompactComponents();

void World::RunFixedUpdate() { HOLM_RUN_PHASE(FixedUpdate, kFixedUpdatePhase) }
void World::RunUpdate() { HOLM_RUN_PHASE(Update, kUpdatePhase) }
void World::RunLateUpdate() { HOLM_RUN_PHASE(LateUpdate, kLateUpdatePhase) }
#undef HOLM_RUN_PHASE

// Queues the life token rather than the pointer, so an object freed before the flush is simply
// passed over. Repeated calls queue it once.
void World::Destroy(Object* object) {
  if (!object || object->destroyPending()) return;
  object->MarkDestroyPending();
  _pendingDestroy.push_back(object->lifeToken());
}

void World::FlushDestroys() {
  // Destroying may queue more destroys; those run in the same flush.
  while (!_pendingDestroy.empty()) {
    std::vector<std::shared_ptr<LifeToken>> batch;
    batch.swap(_pendingDestroy);
    for (auto& token : batch)
      if (token->object) DestroyImmediate(token->object);
  }
  CompactComponents();
}

void World::DestroyImmediate(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (!go->_beingDestroyed) DestroyObjectNow(*go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Warn("A Transform cannot be destroyed on its own: {}", c->transform().PathName());
      return;
    }
    if (!c->_destroyed) DestroyComponentNow(*c);
  }
}

void World::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object._transform.children()) CollectSubtree(child->gameObject(), out);
}

// OnDestroy goes only to components that were awoken. The reference is dead after the erase, so
// nothing may touch the component past that point.
void World::DestroyComponentNow(Component& c) {
  if (c._enableCalled) {
    c._enableCalled = false;
    if (!_tearingDown) c.OnDisable();
  }
  if (c._awoken && !c._destroyed) {
    c._destroyed = true;
    c.OnDestroy();
  }
  c._destroyed = true;
  UnregisterComponent(c);
  auto& list = c.gameObject()._components;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);  // deletes the component
}

void World::DestroyObjectNow(GameObject& object) {
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  // Marked before any callback, so SyncComponent leaves these objects alone and a nested
  // DestroyImmediate on one of them does nothing.
  for (GameObject* g : subtree) g->_beingDestroyed = true;
  // Every component hears OnDisable, then OnDestroy, before anything is freed.
  for (GameObject* g : subtree)
    for (size_t i = 0; i < g->_components.size(); ++i) {
      Component& c = *g->_components[i];
      if (c._enableCalled) {
        c._enableCalled = false;
        c.OnDisable();
      }
    }
  for (GameObject* g : subtree)
    for (size_t i = 0; i < g->_components.size(); ++i) {
      Component& c = *g->_components[i];
      if (c._awoken && !c._destroyed) {
        c._destroyed = true;
        c.OnDestroy();
      }
      c._destroyed = true;
    }
  // Unlinks from the parent or root list while the object is still alive.
  object._transform.DetachFromParent();
  // Children first so that no freed object is reached through its parent.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* g = *it;
    for (auto& c : g->_components) UnregisterComponent(*c);
    g->_components.clear();
    g->_transform._children.clear();
    const int index = g->_worldIndex;
    if (index >= 0 && index < static_cast<int>(_objects.size()) && _objects[index].get() == g) {
      // Fills the gap with the last object instead of shifting the list: removing slot 1 of 5
      // moves the object from slot 4 to slot 1. The object is freed only after the list is
      // consistent again.
      std::unique_ptr<GameObject> owned = std::move(_objects[index]);
      if (index != static_cast<int>(_objects.size()) - 1) {
        _objects[index] = std::move(_objects.back());
        _objects[index]->_worldIndex = index;
      }
      _objects.pop_back();
      owned.reset();
    }
  }
}

// Scans all objects and sees only active ones. Among namesakes the first in the list wins, and
// that order can change when objects are destroyed.
GameObject* World::Find(const std::string& name) const {
  for (const auto& g : _objects)
    if (g->_activeInHierarchy && g->name == name) return g.get();
  return nullptr;
}

}  // namespace holm
