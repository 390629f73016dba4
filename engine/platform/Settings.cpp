/*
 * Reads a JSON object once and answers typed lookups from it by dotted key. FromFile hands the
 * text to FromText, and both fall back to an empty object when there is nothing usable. The typed
 * getters share Find for the walk and WrongKind for the log line, then return the caller's
 * default. The tree is not changed after loading, so copies of a Settings can share it.
 */
#include "engine/platform/Settings.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDirectory.h"

namespace holm {

namespace {
std::unique_ptr<Settings>& Shared() {
  static std::unique_ptr<Settings> shared;
  return shared;
}
}  // namespace

Settings::Settings() : _root(std::make_shared<nlohmann::json>(nlohmann::json::object())) {}

Settings Settings::FromFile(const std::filesystem::path& file) {
  const AtomicFile::Contents contents = AtomicFile::Read(file, AtomicFile::kTableLimit);
  if (contents.read()) return FromText(contents.text, file.string());
  if (contents.exists())
    Log::Once("settings.unread:" + file.string(), "Settings " + contents.problem + "; using the defaults");
  return Settings();
}

Settings Settings::FromText(const std::string& json, const std::string& sourceName) {
  Settings settings;
  settings._source = sourceName;
  auto root = std::make_shared<nlohmann::json>(nlohmann::json::parse(json, nullptr, false));
  if (!root->is_object()) {
    Log::Once("settings.bad:" + sourceName, "Settings " + sourceName + " is not a JSON object; using the defaults");
    return settings;
  }
  // Replaced after the check, so _root is an object even when the text was bad.
  settings._root = std::move(root);
  return settings;
}

const Settings& Settings::Get() {
  if (!Shared()) Shared() = std::make_unique<Settings>(FromFile(DataDirectory::Path() / "settings.json"));
  return *Shared();
}

// References from an earlier Get() dangle after this, so fetch the settings again instead of
// keeping one.
void Settings::Reopen() { Shared().reset(); }

// Walks one object level per dotted part: "match.address" finds "match" in the root, then
// "address" inside it. A name that itself contains a dot cannot be reached. The pointer returned
// points into the tree held by _root.
const nlohmann::json* Settings::Find(const std::string& key) const {
  const nlohmann::json* node = _root.get();
  size_t start = 0;
  while (true) {
    const size_t dot = key.find('.', start);
    const std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    // A part that leads into a text, number or array counts as a missing key, so the getters give
    // the default without a log line.
    if (!node->is_object()) return nullptr;
    auto it = node->find(part);
    if (it == node->end()) return nullptr;
    node = &*it;
    if (dot == std::string::npos) return node;
    start = dot + 1;
  }
}

void Settings::WrongKind(const std::string& key, const char* wanted) const {
  // The log key joins source and setting, so a getter called each frame does not repeat the line,
  // while another bad key still gets its own.
  Log::Once("settings.kind:" + _source + ":" + key,
            "Settings " + _source + ": \"" + key + "\" is not " + wanted + "; using the default");
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) const {
  const nlohmann::json* v = Find(key);
  if (!v) return defaultValue;
  if (v->is_string()) return v->get<std::string>();
  WrongKind(key, "a text");
  return defaultValue;
}

int Settings::GetInt(const std::string& key, int defaultValue) const {
  const nlohmann::json* v = Find(key);
  if (!v) return defaultValue;
  // The kind is checked as written: 3.0 is a float in JSON, so it is refused here although it is
  // whole.
  if (v->is_number_integer() && v->get<int64_t>() >= std::numeric_limits<int>::min() &&
      v->get<int64_t>() <= std::numeric_limits<int>::max())
    return static_cast<int>(v->get<int64_t>());
  WrongKind(key, "a whole number");
  return defaultValue;
}

float Settings::GetFloat(const std::string& key, float defaultValue) const {
  const nlohmann::json* v = Find(key);
  if (!v) return defaultValue;
  // Whole numbers are accepted too, so 2 reads as 2.0, unlike in Preferences.
  if (v->is_number()) return v->get<float>();
  WrongKind(key, "a number");
  return defaultValue;
}

bool Settings::GetBool(const std::string& key, bool defaultValue) const {
  const nlohmann::json* v = Find(key);
  if (!v) return defaultValue;
  if (v->is_boolean()) return v->get<bool>();
  WrongKind(key, "true or false");
  return defaultValue;
}

}  // namespace holm
