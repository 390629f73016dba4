#pragma once
// Component types by name, with their named fields, so templates can create, configure and
// clone them. Each module registers its types at start-up (see RegisterEngineComponents).
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace holm {

struct ComponentField {
  std::string name;
  std::function<bool(Component&, const nlohmann::json&, const FieldContext&)> read;
  std::function<void(const Component&, Component&, const CloneMap&)> copy;
};

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<ComponentField> fields;

  const ComponentField* FindField(const std::string& fieldName) const;
};

template <typename V>
struct IsReference : std::false_type {};
template <typename V>
struct IsReference<Handle<V>> : std::true_type {};
template <typename V>
struct IsReference<std::vector<V>> : IsReference<V> {};

template <typename T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentType& type) : _type(type) {}

  // A public member read with its FieldCodec.
  template <typename F>
  ComponentTypeBuilder& Field(const std::string& name, F T::*member) {
    _type.fields.push_back({name,
                            [member](Component& c, const nlohmann::json& j, const FieldContext& ctx) {
                              return FieldCodec<F>::Read(j, static_cast<T&>(c).*member, ctx);
                            },
                            [member](const Component& src, Component& dst, const CloneMap& map) {
                              FieldCodec<F>::Copy(static_cast<const T&>(src).*member, static_cast<T&>(dst).*member,
                                                  map);
                            }});
    return *this;
  }

  // A value read through a setter (validation, derived state); cloned through the getter.
  // Values only: references resolve after the tree exists, so they must be Fields.
  template <typename V>
  ComponentTypeBuilder& Property(const std::string& name, std::function<V(const T&)> get,
                                 std::function<void(T&, const V&)> set) {
    static_assert(!IsReference<V>::value, "object references must be registered with Field");
    _type.fields.push_back({name,
                            [set](Component& c, const nlohmann::json& j, const FieldContext& ctx) {
                              V value{};
                              if (!FieldCodec<V>::Read(j, value, ctx)) return false;
                              set(static_cast<T&>(c), value);
                              return true;
                            },
                            [get, set](const Component& src, Component& dst, const CloneMap&) {
                              set(static_cast<T&>(dst), get(static_cast<const T&>(src)));
                            }});
    return *this;
  }

 private:
  ComponentType& _type;
};

class ComponentRegistry {
 public:
  static ComponentRegistry& Get();

  // Registers T under `name`; T may declare `static void Describe(ComponentTypeBuilder<T>&)`.
  template <typename T>
  ComponentTypeBuilder<T> Add(const std::string& name) {
    ComponentType& type = _types[name];
    type = ComponentType{};
    type.name = name;
    type.type = std::type_index(typeid(T));
    type.create = []() -> std::unique_ptr<Component> { return MakeComponent<T>(); };
    _byType[type.type] = name;
    ComponentTypeBuilder<T> builder(type);
    if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
    return builder;
  }

  const ComponentType* Find(const std::string& name) const;
  // The registered type of a live component (by its name, else by its C++ type).
  const ComponentType* TypeOf(const Component& component) const;
  // A new component of the named type on `object`, with its lifecycle run as AddComponent does.
  Component* AddTo(GameObject& object, const std::string& name) const;

 private:
  std::unordered_map<std::string, ComponentType> _types;
  std::unordered_map<std::type_index, std::string> _byType;
};

}  // namespace holm
