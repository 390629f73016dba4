#pragma once
// Reads the keys of one object of an authoring file and remembers which were used, so that a
// misspelt key is reported instead of silently doing nothing.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SourceErrors.h"

namespace holm {

class ParamReader {
 public:
  ParamReader(const nlohmann::json& object, std::string where, SourceErrors& errors);

  bool Has(const std::string& key) const;
  std::optional<float> Number(const std::string& key);
  // A number the game stores in whole units (or whole tenths stored as value x 10 and read back
  // truncated): a fraction would be lost, so it is refused.
  std::optional<int> Whole(const std::string& key);
  std::optional<bool> Bool(const std::string& key);
  std::optional<std::string> String(const std::string& key);
  std::optional<std::vector<int>> WholeList(const std::string& key);
  // The value itself, for nested readers.
  const nlohmann::json* Raw(const std::string& key);

  // Reports every key nobody asked for.
  void ReportUnused();
  void Error(const std::string& what);
  const std::string& where() const { return _where; }

 private:
  const nlohmann::json* Take(const std::string& key);

  const nlohmann::json& _object;
  std::string _where;
  SourceErrors& _errors;
  std::set<std::string> _used;
};

}  // namespace holm
