/*
 * Reads one entry member by member, so a bad Transform does not cost the entry its Name or Option.
 * An absent key is accepted silently, while a wrong kind is reported and leaves the member empty.
 */
#include "game/stage/GSE_SubClass.h"

namespace holm {

namespace {

constexpr size_t kTransformValues = 9;

// All or nothing: one element that is not an integer rejects the array, and `out` changes only
// after the last one has been read.
bool ReadInts(const Json& value, std::vector<int>& out) {
  if (!value.is_array()) return false;
  std::vector<int> values;
  values.reserve(value.size());
  for (const Json& element : value) {
    int32_t v = 0;
    if (!JsonField::ReadInt32(element, v)) return false;
    values.push_back(v);
  }
  out = std::move(values);
  return true;
}

// True when the key is there and holds integers.
bool ReadIntArray(const Json& entry, const char* key, std::vector<int>& out, const std::string& where,
                  DescriptionProblems& problems) {
  auto it = entry.find(key);
  if (it == entry.end()) return false;
  if (ReadInts(*it, out)) return true;
  problems.Report(where, std::string(key) + " is not an array of integers; left empty");
  return false;
}

}  // namespace

// "Tree (3)" gives "Tree"; a name without a blank is returned whole, and one that starts with a
// blank gives an empty name.
std::string GSE_SubClass::TemplateName() const { return Name.substr(0, Name.find(' ')); }

GSE_SubClass GSE_SubClass::Read(const Json& value, const std::string& where, DescriptionProblems& problems) {
  GSE_SubClass entry;
  if (auto it = value.find("Name"); it != value.end()) {
    if (it->is_string())
      entry.Name = it->get<std::string>();
    else
      problems.Report(where, "Name is not a string; left empty");
  }
  if (ReadIntArray(value, "Transform", entry.Transform, where, problems) && entry.Transform.size() != kTransformValues)
    problems.Report(where, "Transform holds " + std::to_string(entry.Transform.size()) +
                               " values instead of 9; only its whole triples apply");
  ReadIntArray(value, "Option", entry.Option, where, problems);
  return entry;
}

}  // namespace holm
