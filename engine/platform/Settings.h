#pragma once
// The settings file: "settings.json" in the data directory, written by hand or by an installer,
// read-only to the game. Keys are dotted paths into nested objects ("match.address"); every read
// names the default used when the file, the key or a value of the right kind is missing.
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace holm {

class Settings {
 public:
  // Empty: every read gives its default.
  Settings();
  // A missing file gives empty settings; an unreadable one also logs a line.
  static Settings FromFile(const std::filesystem::path& file);
  static Settings FromText(const std::string& json, const std::string& sourceName);

  // The game's settings, opened on first use.
  static const Settings& Get();
  // Drops the shared settings so the next Get() reads the file of the current data directory.
  static void Reopen();

  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.f) const;
  bool GetBool(const std::string& key, bool defaultValue = false) const;
  bool HasKey(const std::string& key) const { return Find(key) != nullptr; }

 private:
  const nlohmann::json* Find(const std::string& key) const;
  void WrongKind(const std::string& key, const char* wanted) const;

  std::shared_ptr<const nlohmann::json> _root;
  std::string _source;
};

}  // namespace holm
