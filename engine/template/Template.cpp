/*
 * Turns a resource path into a parsed template. Load and LoadUncached pass through Store, which
 * makes sure that FromStore is registered as the loader; FromStore then finds the file, checks its
 * size, reads it and hands the text to Parse. A failure at any of these steps gives null.
 */
#include "engine/template/Template.h"

#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/template/TemplateParser.h"

namespace holm {

namespace {
const std::vector<std::string> kExtensions = {".json"};
}

Template::Template(std::string path, TemplateNode root) : _path(std::move(path)), _root(std::move(root)) {
  // "UI/Menu" gives "Menu"; a path without a slash is used whole.
  const size_t slash = _path.find_last_of('/');
  _defaultName = slash == std::string::npos ? _path : _path.substr(slash + 1);
}

std::shared_ptr<Template> Template::Parse(std::string_view text, const std::string& path) {
  TemplateParser parser(path);
  auto root = parser.Parse(text);
  if (!root) return nullptr;
  return std::make_shared<Template>(path, std::move(*root));
}

ResourceStore& Template::Store() {
  ResourceStore& store = ResourceStore::Get();
  // A loader that is already set is kept.
  if (!store.HasLoader<Template>()) InstallLoader(store);
  return store;
}

std::shared_ptr<Template> Template::Load(const std::string& path) { return Store().Load<Template>(path); }

std::shared_ptr<Template> Template::LoadUncached(const std::string& path) {
  return Store().LoadUncached<Template>(path);
}

// Only resolves the path, so a broken file still counts as existing.
bool Template::Exists(const std::string& path) { return ResourceStore::Get().Resolve(path, kExtensions).has_value(); }

std::shared_ptr<Template> Template::FromStore(ResourceStore& store, const std::string& path) {
  auto file = store.Resolve(path, kExtensions);
  if (!file) return nullptr;
  std::error_code ec;
  // Checked before reading, so an oversized file is never pulled into memory. The error_code form
  // reports failure without throwing.
  const auto size = std::filesystem::file_size(*file, ec);
  if (ec || size > TemplateParser::kMaxTextBytes) {
    Log::Warn("{}: the file is larger than {} bytes or cannot be read", path, TemplateParser::kMaxTextBytes);
    return nullptr;
  }
  auto text = store.ReadText(path, kExtensions);
  if (!text) return nullptr;
  return Parse(*text, path);
}

void Template::InstallLoader(ResourceStore& store) { store.SetLoader<Template>(&Template::FromStore); }

}  // namespace holm
