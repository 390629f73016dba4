/*
 * Keeps typed values in a map that is filled from a JSON file on construction and written back by
 * Save. Each entry holds its type in a variant, and reads look for exactly that type. The setters
 * and deletions raise _dirty when the map really changes, and Save does nothing while it is down.
 * A file that exists but cannot be used is moved aside, and the store then starts empty.
 */
#include "engine/platform/Preferences.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDirectory.h"

namespace holm {

namespace {

std::unique_ptr<Preferences>& Shared() {
  static std::unique_ptr<Preferences> shared;
  return shared;
}

// The shortest text that reads back as the same float, so 0.1f is written "0.1".
double ShortestDouble(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double out = value;
  // Read back as a double: 0.1f prints as "0.1" and becomes 0.1, where plain widening would put
  // 0.10000000149011612 in the file.
  std::from_chars(text, end, out);
  return out;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) { Load(); }

Preferences& Preferences::Get() {
  if (!Shared()) Shared() = std::make_unique<Preferences>(DataDirectory::Path() / "prefs.json");
  return *Shared();
}

// Nothing saves on destruction, so call Save() first to keep pending changes; references from an
// earlier Get() dangle afterwards.
void Preferences::Reopen() { Shared().reset(); }

void Preferences::Load() {
  const AtomicFile::Contents contents = AtomicFile::Read(_file, AtomicFile::kTableLimit);
  if (!contents.exists()) return;  // no store yet
  if (!contents.read()) {
    MoveAside(contents.problem);
    return;
  }
  // With exceptions off, broken text gives a discarded value, which is not an object and so falls
  // into the branch below.
  const nlohmann::json root = nlohmann::json::parse(contents.text, nullptr, false);
  if (!root.is_object()) {
    MoveAside(root.is_discarded() ? "not JSON" : "not a JSON object");
    return;
  }
  bool skipped = false;
  for (const auto& [key, value] : root.items()) {
    // The JSON kind decides the stored type: 2 loads as an int and 2.0 as a float. 3000000000 does
    // not fit an int and is skipped, not turned into a float.
    if (value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int>::min() &&
        value.get<int64_t>() <= std::numeric_limits<int>::max())
      _values.emplace(key, static_cast<int>(value.get<int64_t>()));
    else if (value.is_number_float())
      _values.emplace(key, static_cast<float>(value.get<double>()));
    else if (value.is_string())
      _values.emplace(key, value.get<std::string>());
    else
      skipped = true;
  }
  // Loading leaves _dirty down, so dropped entries stay in the file until a later change is saved.
  if (skipped)
    Log::Once("prefs.skipped:" + _file.string(),
              "Preferences: entries of unknown kind in " + _file.string() + " were dropped");
}

void Preferences::MoveAside(const std::string& reason) {
  const std::optional<std::filesystem::path> aside = AtomicFile::MoveAside(_file);
  const std::string where = aside ? "moved to " + aside->string() : "could not be moved aside";
  Log::Once("prefs.corrupt:" + _file.string(),
            "Preferences file " + _file.string() + " is unreadable (" + reason + "); " + where + ", starting empty");
}

template <typename T>
T Preferences::GetAs(const std::string& key, T defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  // No conversion between numbers: an int 3, even one typed into the file by hand, gives GetFloat
  // its default.
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const { return GetAs(key, defaultValue); }
float Preferences::GetFloat(const std::string& key, float defaultValue) const { return GetAs(key, defaultValue); }
std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
  return GetAs(key, defaultValue);
}

void Preferences::Set(const std::string& key, Value value) {
  auto it = _values.find(key);
  // Variants of different types are unequal, so int 1 replaced by float 1 counts as a change,
  // while setting the same value again costs no write.
  if (it != _values.end() && it->second == value) return;
  _values.insert_or_assign(key, std::move(value));
  _dirty = true;
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }

void Preferences::SetFloat(const std::string& key, float value) {
  if (!std::isfinite(value)) {
    Log::Warn("Preferences: a non-finite value for \"{}\" was not stored", key);
    return;
  }
  Set(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void Preferences::DeleteKey(const std::string& key) {
  if (_values.erase(key)) _dirty = true;
}

void Preferences::DeleteAll() {
  if (_values.empty()) return;
  _values.clear();
  _dirty = true;
}

bool Preferences::Save() {
  if (!_dirty) return true;
  nlohmann::json root = nlohmann::json::object();
  for (const auto& [key, value] : _values) {
    if (const int* i = std::get_if<int>(&value))
      root[key] = *i;
    else if (const float* f = std::get_if<float>(&value))
      root[key] = ShortestDouble(*f);
    else
      root[key] = std::get<std::string>(value);
  }
  // Texts are not checked for UTF-8 on the way in; broken bytes are replaced rather than failing the save.
  const std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::string error;
  if (!AtomicFile::Write(_file, text, &error)) {
    Log::Error("Preferences could not be saved: {}", error);
    return false;
  }
  // Lowered after the write succeeds, so a failed save is tried again by the next Save().
  _dirty = false;
  return true;
}

}  // namespace holm
