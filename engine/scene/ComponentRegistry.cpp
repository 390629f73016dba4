/*
 * Looks up component types by registered name or C++ type and creates components from them. TypeOf
 * tries the stored name first, since one C++ type can be registered under several names, of which
 * _byType keeps the last.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/GameObject.h"

namespace holm {

const ComponentField* ComponentType::FindField(const std::string& fieldName) const {
  for (const auto& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

ComponentRegistry& ComponentRegistry::Get() {
  static ComponentRegistry registry;
  return registry;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) const {
  auto it = _types.find(name);
  return it == _types.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::TypeOf(const Component& component) const {
  if (!component.typeName().empty())
    if (const ComponentType* t = Find(component.typeName())) return t;
  // typeid on a polymorphic reference gives the dynamic type, so a derived component finds its own
  // entry.
  auto it = _byType.find(std::type_index(typeid(component)));
  return it == _byType.end() ? nullptr : Find(it->second);
}

Component* ComponentRegistry::AddTo(GameObject& object, const std::string& name) const {
  const ComponentType* type = Find(name);
  if (!type) return nullptr;
  return object.AttachComponent(type->create(), type->name);
}

}  // namespace holm
