#pragma once
// The key-value preference store: small ints, floats and texts by key, kept as a JSON file in the
// data directory. Changes stay in memory until Save().
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace holm {

class Preferences {
 public:
  // Loads `file` if it exists. A file that cannot be read as a store is moved aside to
  // "<file>.corrupt-<UTC time>" and the store starts empty.
  explicit Preferences(std::filesystem::path file);

  // The game's store, "prefs.json" in the data directory, opened on first use.
  static Preferences& Get();
  // Drops the shared store so the next Get() opens the file of the current data directory.
  static void Reopen();

  // A value stored under another type counts as missing.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  // Non-finite values are refused: the file could not hold them.
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const { return _values.count(key) != 0; }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the store atomically when it changed; false when the write failed (values stay in memory).
  bool Save();
  const std::filesystem::path& file() const { return _file; }

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();
  void MoveAside(const std::string& reason);
  template <typename T>
  T GetAs(const std::string& key, T defaultValue) const;
  void Set(const std::string& key, Value value);

  std::filesystem::path _file;
  std::map<std::string, Value> _values;
  bool _dirty = false;
};

}  // namespace holm
