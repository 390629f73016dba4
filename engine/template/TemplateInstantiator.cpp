/*
 * Builds an object tree by walking template nodes depth first. BuildInstance handles one template
 * with its own context and list of deferred references; BuildNode makes each object, or goes
 * through BuildNested back into BuildInstance when the node names another template. On each node,
 * settings come first, then overrides, components and children. One builder serves a whole
 * instantiation, so the object budget and the stack of open paths cover all nested templates
 * together.
 */
#include "engine/template/TemplateInstantiator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/TemplateParser.h"

namespace holm {

GameObject* TemplateInstantiator::Instantiate(const Template& source, Transform* parent,
                                              const InstantiateOptions& options) {
  World& world = World::Current();
  TemplateInstantiator builder(options.scene);
  // Must be open before the first object is made; otherwise components could wake before their
  // fields are read.
  world.BeginBatch();
  GameObject* root = builder.BuildInstance(source, parent);
  // Runs after the build, when the root has its final local placement, and before EndBatch, so
  // Awake already sees the world placement.
  if (root && parent && options.worldPositionStays) PlaceInWorld(*root, *parent);
  // Puts the root on the wake list and refreshes the active flags of its tree. The `false` has no
  // effect while the batch is open.
  if (root) world.OnHierarchyActiveMaybeChanged(*root, false);
  world.EndBatch();
  return root;
}

bool TemplateInstantiator::BuildScene(const Template& source, Scene& scene) {
  if (!source.root().templatePath.empty()) {
    Log::Warn("{}: a scene's root cannot be a template instance", source.path());
    return false;
  }
  World& world = World::Current();
  TemplateInstantiator builder(&scene);
  // The container is recognised by the address of its node, so no other node can be taken for it.
  builder._container = &source.root();
  world.BeginBatch();
  GameObject* container = builder.BuildInstance(source, nullptr);
  if (container) {
    // The container never joined the batch's wake list, so it can go before the batch closes.
    const std::vector<Transform*> roots = container->transform().children();
    for (Transform* root : roots) root->SetParent(nullptr, true);
    world.DestroyImmediate(container);
  }
  world.EndBatch();
  // Only tells whether the container was made; the pointer is compared and not followed, as the
  // object is gone. Children that were left out don't make the result false.
  return container != nullptr;
}

GameObject* TemplateInstantiator::BuildInstance(const Template& source, Transform* parent) {
  std::vector<std::function<void()>> deferred;
  // The context's root is still null here; BuildNode sets it once the root object exists.
  FieldContext ctx{source.path(), nullptr, &deferred};
  // The open paths serve both the cycle check and the depth limit, so each push needs its pop
  // below.
  _building.push_back(source.path());
  GameObject* root = BuildNode(source.root(), parent, ctx, &source);
  // This instance's references point inside it, so they resolve as soon as its tree is complete,
  // before an outer template's overrides can set the same fields again.
  for (size_t i = 0; i < deferred.size(); ++i) deferred[i]();
  _building.pop_back();
  return root;
}

// Null drops this node with everything below it, while its siblings are still built.
GameObject* TemplateInstantiator::BuildNode(const TemplateNode& node, Transform* parent, FieldContext& ctx,
                                            const Template* rootOf) {
  // A nested instance comes back complete, with its own references resolved, so this node's
  // settings and overrides are laid over a finished tree.
  GameObject* object = node.templatePath.empty() ? MakeObject(node, parent, rootOf) : BuildNested(node, parent, ctx);
  if (!object) return nullptr;
  if (rootOf) {
    // Needed before any field is read, since Problem ends its object path at this transform.
    ctx.root = &object->transform();
    // A root that is itself an instance already carries the inner template's name. If
    // "Prefabs/Boss" has an instance of "Prefabs/Enemy" as its root and gives no name, the object
    // changes from "Enemy" to "Boss".
    if (!node.templatePath.empty() && !node.settings.name) object->name = rootOf->defaultName();
  }
  const bool container = &node == _container;
  ApplySettings(node.settings, *object, container);
  // Overrides address the nested template's own objects, so they come before this file's additions.
  ApplyOverrides(node.overrides, *object, ctx);
  AddComponents(node, *object, ctx, container);
  for (const TemplateNode& child : node.children) BuildNode(child, &object->transform(), ctx, nullptr);
  return object;
}

GameObject* TemplateInstantiator::MakeObject(const TemplateNode& node, Transform* parent, const Template* rootOf) {
  // Counted before the test, so object 65536 is still made and the next one is refused. Later
  // nodes fail the same way, but only the first refusal is logged.
  if (++_objects > kMaxObjects) {
    // The budget belongs to the whole instantiation, so the outermost file is named.
    if (!_budgetReported)
      FieldContext{_building.front()}.Problem("more than " + std::to_string(kMaxObjects) +
                                              " objects; the rest is left out");
    _budgetReported = true;
    return nullptr;
  }
  const std::string& name = node.settings.name ? *node.settings.name : rootOf ? rootOf->defaultName() : "GameObject";
  // With a parent the scene argument is left null, as CreateObject takes the parent's scene.
  return World::Current().CreateObject(name, parent, parent ? nullptr : _scene);
}

GameObject* TemplateInstantiator::BuildNested(const TemplateNode& node, Transform* parent, const FieldContext& ctx) {
  const std::string& path = node.templatePath;
  // While A builds B, the stack is [A, B], so an A inside B is refused. Two copies of B side by
  // side are fine, because the first is popped before the second starts.
  if (std::find(_building.begin(), _building.end(), path) != _building.end()) {
    Problem(ctx, parent,
            "template " + TemplateParser::Quote(path) + " would contain itself; that instance is left out");
    return nullptr;
  }
  // The outermost template counts as one level, so with a limit of 16 at most 15 can be open below
  // it.
  if (static_cast<int>(_building.size()) >= kMaxNesting) {
    Problem(ctx, parent,
            "templates nest deeper than " + std::to_string(kMaxNesting) + " levels; " + TemplateParser::Quote(path) +
                " is left out");
    return nullptr;
  }
  std::shared_ptr<Template> nested = Template::Load(path);
  if (!nested) {
    // A broken file has already said what is wrong with it.
    if (!Template::Exists(path)) Problem(ctx, parent, "template " + TemplateParser::Quote(path) + " not found");
    return nullptr;
  }
  // Keeps the template alive as long as the builder, whatever the store does with its own copy.
  _nested.push_back(nested);
  return BuildInstance(*nested, parent);
}

// Unset values leave the object as it is, so an outer template changes only what it names and the
// nested template's other settings remain.
void TemplateInstantiator::ApplySettings(const TemplateObjectSettings& settings, GameObject& object, bool container) {
  if (settings.name) object.name = *settings.name;
  if (settings.layer) object.SetLayer(*settings.layer);
  Transform& t = object.transform();
  if (settings.transform.position) t.SetLocalPosition(*settings.transform.position);
  if (settings.transform.euler) t.SetLocalRotation(Math::Euler(*settings.transform.euler));
  if (settings.transform.scale) t.SetLocalScale(*settings.transform.scale);
  // A scene's container is destroyed before the batch closes, so it must not join the wake list.
  if (settings.active && !container) object.SetActive(*settings.active);
}

void TemplateInstantiator::AddComponents(const TemplateNode& node, GameObject& object, const FieldContext& ctx,
                                         bool container) {
  if (container && !node.components.empty()) {
    Problem(ctx, &object.transform(), "components on a scene's root are ignored");
    return;
  }
  const ComponentRegistry& registry = ComponentRegistry::Get();
  for (const TemplateComponent& entry : node.components) {
    const ComponentType* type = registry.Find(entry.type);
    // An unknown type costs only that entry; the remaining components are still added.
    if (!type) {
      Problem(ctx, &object.transform(), "unknown component type " + TemplateParser::Quote(entry.type));
      continue;
    }
    Component* component = registry.AddTo(object, entry.type);
    // Without an entry the component keeps its default state. A type that isn't a Behaviour gets a
    // log line, and its fields are still read.
    if (entry.enabled) {
      if (auto* behaviour = dynamic_cast<Behaviour*>(component))
        behaviour->SetEnabled(*entry.enabled);
      else
        Problem(ctx, &object.transform(), entry.type + " cannot be switched on or off");
    }
    for (const TemplateFieldValue& value : entry.fields) ReadField(*component, *type, value, ctx);
  }
}

// Works in two steps: object settings are applied at once in file order, while field values are
// collected and read after the last override.
void TemplateInstantiator::ApplyOverrides(const std::vector<TemplateOverride>& overrides, GameObject& instance,
                                          const FieldContext& ctx) {
  struct Pending {
    Component* component;
    const ComponentType* type;
    const TemplateFieldValue* value;
  };
  // A field set by two overrides is read once, with the later value: a reference read twice
  // before the tree is complete would leave a stale pending resolution behind.
  std::vector<Pending> pending;
  for (const TemplateOverride& o : overrides) {
    // An empty path or "." means the instance's own root.
    Transform* target = o.path.empty() || o.path == "." ? &instance.transform() : instance.transform().Find(o.path);
    if (!target) {
      Problem(ctx, &instance.transform(), "override path " + TemplateParser::Quote(o.path) + " resolves to nothing");
      continue;
    }
    ApplySettings(o.settings, target->gameObject(), false);
    // An override without a component type changes object settings only.
    if (o.type.empty()) continue;
    Component* component = FindComponent(target->gameObject(), o.type, o.index);
    const ComponentType* type = ComponentRegistry::Get().Find(o.type);
    if (!component || !type) {
      Problem(ctx, &instance.transform(),
              "override path " + TemplateParser::Quote(o.path) + " has no " + o.type +
                  (o.index ? " number " + std::to_string(o.index) : std::string()));
      continue;
    }
    for (const TemplateFieldValue& value : o.fields) {
      // If one override sets a field to 3 and a later one sets it to 5, the entry keeps its place
      // in the order but points to 5, and 3 is never read. The pointers stay valid because the
      // template's nodes don't change during the build.
      auto same = std::find_if(pending.begin(), pending.end(), [&](const Pending& p) {
        return p.component == component && p.value->name == value.name;
      });
      if (same != pending.end())
        same->value = &value;
      else
        pending.push_back({component, type, &value});
    }
  }
  for (const Pending& p : pending) ReadField(*p.component, *p.type, *p.value, ctx);
}

// The index starts at zero and counts only components of the same type: in [A, B, A], type A with
// index 1 gives the third component. `seen` rises only on a type match, because the && stops
// earlier otherwise.
Component* TemplateInstantiator::FindComponent(GameObject& object, const std::string& type, int index) {
  const ComponentRegistry& registry = ComponentRegistry::Get();
  int seen = 0;
  for (const auto& component : object.components()) {
    const ComponentType* t = registry.TypeOf(*component);
    if (t && t->name == type && seen++ == index) return component.get();
  }
  return nullptr;
}

// An unknown field, a refused value and a caught exception all end in one log line, and the build
// goes on.
void TemplateInstantiator::ReadField(Component& component, const ComponentType& type, const TemplateFieldValue& value,
                                     const FieldContext& ctx) {
  const ComponentField* field = type.FindField(value.name);
  bool read = false;
  if (field) {
    // Codecs come from every module; one that throws must not take the whole tree down.
    try {
      read = field->read(component, value.value, ctx);
    } catch (const std::exception&) {
      read = false;
    }
  }
  if (!field)
    Problem(ctx, &component.transform(), type.name + " has no field " + TemplateParser::Quote(value.name));
  else if (!read)
    Problem(ctx, &component.transform(),
            type.name + " field " + TemplateParser::Quote(value.name) + " cannot take the " + value.value.type_name() +
                " value");
}

void TemplateInstantiator::PlaceInWorld(GameObject& root, const Transform& parent) {
  Transform& t = root.transform();
  // The template's values were applied as local ones. They are copied first because the setters
  // below change the local placement, and are then set again as world values.
  const Vec3 position = t.localPosition();
  const Quat rotation = t.localRotation();
  const Vec3 scale = t.localScale();
  t.SetPosition(position);
  t.SetRotation(rotation);
  const Vec3 ps = parent.lossyScale();
  // Divides out the parent's scale: a template scale of 2 under a parent scale of 4 becomes 0.5
  // locally. An axis on which the parent's scale is 0 gets 0, which avoids a division by zero.
  t.SetLocalScale({ps.x != 0 ? scale.x / ps.x : 0, ps.y != 0 ? scale.y / ps.y : 0, ps.z != 0 ? scale.z / ps.z : 0});
}

// Climbs from `at` to the instance root and joins the names from the top down, as in
// "Panel/Button". While the context has no root yet, the climb goes on to the top of the
// hierarchy; a null `at` gives the message alone.
void TemplateInstantiator::Problem(const FieldContext& ctx, const Transform* at, const std::string& what) {
  std::vector<const Transform*> chain;
  for (const Transform* t = at; t; t = t->parent()) {
    chain.push_back(t);
    if (t == ctx.root) break;
  }
  std::string where;
  for (auto t = chain.rbegin(); t != chain.rend(); ++t) where += (where.empty() ? "" : "/") + (*t)->gameObject().name;
  ctx.Problem(where.empty() ? what : TemplateParser::Printable(where, 200) + ": " + what);
}

GameObject* Instantiate(const std::string& templatePath, Transform* parent, bool worldPositionStays) {
  std::shared_ptr<Template> source = Template::Load(templatePath);
  if (!source) {
    if (!Template::Exists(templatePath)) Log::Warn("Template not found: {}", TemplateParser::Quote(templatePath));
    return nullptr;
  }
  // The null scene places a root without a parent in the active scene.
  return TemplateInstantiator::Instantiate(*source, parent, {worldPositionStays, nullptr});
}

}  // namespace holm
