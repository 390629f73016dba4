#pragma once
// An object template ("Prefabs/..."), view template ("UI/...") or scene ("Scene/...") read from
// its JSON file. Loaded through the resource store and cached there; make copies of it with
// TemplateInstantiator.
#include <memory>
#include <string>
#include <string_view>

#include "engine/template/TemplateNode.h"

namespace holm {

class ResourceStore;

class Template {
 public:
  Template(std::string path, TemplateNode root);

  // Problems are logged against `path`; null when the text is not a JSON object at all.
  static std::shared_ptr<Template> Parse(std::string_view text, const std::string& path);

  // Through ResourceStore::Get() (installing the loader on first use). Null when the file is
  // missing (quietly: callers say so in their own words) or is not a template (logged).
  static std::shared_ptr<Template> Load(const std::string& path);
  static std::shared_ptr<Template> LoadUncached(const std::string& path);
  static bool Exists(const std::string& path);

  // The store's loader for templates.
  static std::shared_ptr<Template> FromStore(ResourceStore& store, const std::string& path);
  static void InstallLoader(ResourceStore& store);

  const std::string& path() const { return _path; }
  const TemplateNode& root() const { return _root; }
  // The root's name when the file gives none: the last part of the path.
  const std::string& defaultName() const { return _defaultName; }

 private:
  static ResourceStore& Store();

  std::string _path;
  std::string _defaultName;
  TemplateNode _root;
};

}  // namespace holm
