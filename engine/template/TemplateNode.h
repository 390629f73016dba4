#pragma once
// A template as read from its file, before any object exists. Optional parts are those the file
// sets; anything it leaves out keeps what the object already has (defaults, or the values of a
// nested template).
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace holm {

struct TemplatePlacement {
  std::optional<Vec3> position;
  std::optional<Vec3> euler;
  std::optional<Vec3> scale;
};

struct TemplateObjectSettings {
  std::optional<std::string> name;
  std::optional<int> layer;
  std::optional<bool> active;
  TemplatePlacement transform;
};

// Field values stay JSON until instantiation: references need the live tree to resolve.
struct TemplateFieldValue {
  std::string name;
  nlohmann::json value;
};

struct TemplateComponent {
  std::string type;
  std::optional<bool> enabled;
  std::vector<TemplateFieldValue> fields;
};

// A change to an object inside a nested template instance.
struct TemplateOverride {
  std::string path;  // below the instance root; empty for the root itself
  TemplateObjectSettings settings;
  std::string type;  // the component whose fields change; empty when only settings change
  int index = 0;     // which component of that type, when the object has several
  std::vector<TemplateFieldValue> fields;
};

struct TemplateNode {
  TemplateObjectSettings settings;
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;
  // Set when this node is an instance of another template; its settings, components and
  // children then apply on top of that template's root.
  std::string templatePath;
  std::vector<TemplateOverride> overrides;
};

}  // namespace holm
