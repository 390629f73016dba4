#pragma once
// Makes live object trees from templates: objects, placement, components with their fields,
// nested template instances with their overrides, and object references resolved by relative
// path. A tree is built inside one World batch, so Awake/OnEnable run on its active objects only
// once the whole tree exists and its references are set; Start follows before their first Update.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/FieldCodec.h"
#include "engine/template/Template.h"

namespace holm {

class GameObject;
class Scene;
class Transform;
struct ComponentType;

struct InstantiateOptions {
  // Take the template root's placement as world placement instead of local to the parent.
  bool worldPositionStays = false;
  // Scene of a root made without a parent; the active scene when null.
  Scene* scene = nullptr;
};

class TemplateInstantiator {
 public:
  // Templates inside templates, and objects per instantiation, beyond which the rest is left out.
  static constexpr int kMaxNesting = 16;
  static constexpr int kMaxObjects = 65536;

  // The new root, or null when nothing could be made.
  static GameObject* Instantiate(const Template& source, Transform* parent = nullptr,
                                 const InstantiateOptions& options = {});
  // Builds a scene: the template's root is only a container (its placement still applies), and its
  // children become the scene's root objects. References may cross between those roots.
  static bool BuildScene(const Template& source, Scene& scene);

 private:
  explicit TemplateInstantiator(Scene* scene) : _scene(scene) {}

  GameObject* BuildInstance(const Template& source, Transform* parent);
  // `rootOf` is the template whose root `node` is, or null for nodes below a root.
  GameObject* BuildNode(const TemplateNode& node, Transform* parent, FieldContext& ctx, const Template* rootOf);
  GameObject* MakeObject(const TemplateNode& node, Transform* parent, const Template* rootOf);
  GameObject* BuildNested(const TemplateNode& node, Transform* parent, const FieldContext& ctx);
  void ApplySettings(const TemplateObjectSettings& settings, GameObject& object, bool container);
  void AddComponents(const TemplateNode& node, GameObject& object, const FieldContext& ctx, bool container);
  void ApplyOverrides(const std::vector<TemplateOverride>& overrides, GameObject& instance, const FieldContext& ctx);
  static Component* FindComponent(GameObject& object, const std::string& type, int index);
  static void ReadField(Component& component, const ComponentType& type, const TemplateFieldValue& value,
                        const FieldContext& ctx);
  // One log line for the file of `ctx`, placed by the object path from the instance root to `at`.
  static void Problem(const FieldContext& ctx, const Transform* at, const std::string& what);
  static void PlaceInWorld(GameObject& root, const Transform& parent);

  Scene* _scene;
  const TemplateNode* _container = nullptr;
  std::vector<std::string> _building;  // paths of the templates being built, outermost first
  std::vector<std::shared_ptr<Template>> _nested;
  int _objects = 0;
  bool _budgetReported = false;
};

// Loads `templatePath` through the resource store and instantiates it; null (with a log line)
// when the template is missing or broken.
GameObject* Instantiate(const std::string& templatePath, Transform* parent = nullptr, bool worldPositionStays = false);

}  // namespace holm
