/*
 * Typed reads of one JSON object's keys, sharing a set of the keys already asked for. Each read
 * goes through Take, which marks the key and hands back the value. A missing key gives an empty
 * result quietly, while a value of the wrong type also adds an error line. ReportUnused has to run
 * last, since it reports each key that is still unmarked.
 */
#include "ParamReader.h"

#include <cmath>

namespace holm {

// Keeps references to the object and the error list, so both must outlive the reader.
ParamReader::ParamReader(const nlohmann::json& object, std::string where, SourceErrors& errors)
    : _object(object), _where(std::move(where)), _errors(errors) {
  // Reported here once; afterwards Has answers false, so the reads come back empty without further
  // errors.
  if (!_object.is_object()) Error("must be a JSON object");
}

bool ParamReader::Has(const std::string& key) const { return _object.is_object() && _object.contains(key); }

const nlohmann::json* ParamReader::Take(const std::string& key) {
  if (!Has(key)) return nullptr;
  // Marked before the type is checked, so a value of the wrong type gives one error and not a
  // second one from ReportUnused.
  _used.insert(key);
  return &_object.at(key);
}

const nlohmann::json* ParamReader::Raw(const std::string& key) { return Take(key); }

std::optional<float> ParamReader::Number(const std::string& key) {
  const nlohmann::json* value = Take(key);
  if (!value) return std::nullopt;
  if (!value->is_number()) {
    Error("\"" + key + "\" must be a number");
    return std::nullopt;
  }
  return value->get<float>();
}

std::optional<int> ParamReader::Whole(const std::string& key) {
  const std::optional<float> value = Number(key);
  if (!value) return std::nullopt;
  // 4.0 passes as 4, while 4.5 is refused.
  if (std::floor(*value) != *value) {
    Error("\"" + key + "\" must be a whole number (the game drops the fraction)");
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

std::optional<bool> ParamReader::Bool(const std::string& key) {
  const nlohmann::json* value = Take(key);
  if (!value) return std::nullopt;
  if (!value->is_boolean()) {
    Error("\"" + key + "\" must be true or false");
    return std::nullopt;
  }
  return value->get<bool>();
}

std::optional<std::string> ParamReader::String(const std::string& key) {
  const nlohmann::json* value = Take(key);
  if (!value) return std::nullopt;
  if (!value->is_string()) {
    Error("\"" + key + "\" must be a text");
    return std::nullopt;
  }
  return value->get<std::string>();
}

std::optional<std::vector<int>> ParamReader::WholeList(const std::string& key) {
  const nlohmann::json* value = Take(key);
  if (!value) return std::nullopt;
  std::vector<int> out;
  if (value->is_array())
    for (const nlohmann::json& item : *value)
      if (item.is_number_integer()) out.push_back(item.get<int>());
  // Items that are not integers were left out above, so [1, "a", 3] yields 2 of 3 and the whole
  // list is refused. Unlike Whole, this refuses 2.0 too.
  if (!value->is_array() || out.size() != value->size()) {
    Error("\"" + key + "\" must be a list of whole numbers");
    return std::nullopt;
  }
  return out;
}

void ParamReader::ReportUnused() {
  if (!_object.is_object()) return;
  for (const auto& [key, value] : _object.items())
    if (!_used.contains(key)) Error("\"" + key + "\" is not used by anything here");
}

void ParamReader::Error(const std::string& what) { _errors.Add(_where + ": " + what); }

}  // namespace holm
