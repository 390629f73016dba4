/*
 * Turns the JSON text of a stage's car-path info into CarPath records. Parse checks that the root
 * is an array, then one RecordReader reads each element in turn, skipping bad entries and counting
 * problems across the whole file.
 */
#include "game/world/CarPathList.h"

#include "engine/core/Log.h"
#include "game/data/JsonField.h"

namespace holm {

namespace {

// Caps the log for one file; later problems are still skipped but no longer logged.
constexpr int kMaxLoggedProblems = 32;

class RecordReader {
 public:
  explicit RecordReader(const std::string& source) : _source(source) {}

  // A missing key leaves its list empty without a warning. An element that is not an object still
  // yields an empty record, so the records after it keep their index.
  CarPath Read(const Json& element, size_t index) {
    CarPath path;
    if (!element.is_object()) {
      Problem(index, "is not an object");
      return path;
    }
    if (auto it = element.find("CenterDistanceList"); it != element.end()) ReadCenters(*it, index, path);
    if (auto it = element.find("LeftBlinkList"); it != element.end())
      ReadBlinks(*it, index, "LeftBlinkList", path.leftBlinkList);
    if (auto it = element.find("RightBlinkList"); it != element.end())
      ReadBlinks(*it, index, "RightBlinkList", path.rightBlinkList);
    return path;
  }

 private:
  void ReadCenters(const Json& value, size_t index, CarPath& path) {
    if (!value.is_array()) return Problem(index, "CenterDistanceList is not an array");
    for (const Json& pair : value) {
      float road = 0, along = 0;
      // The size is tested before the two elements are read; the order of these conditions
      // matters.
      if (!pair.is_array() || pair.size() != 2 || !JsonField::ReadFloat(pair[0], road) ||
          !JsonField::ReadFloat(pair[1], along)) {
        Problem(index, "CenterDistanceList holds an entry that is not a pair of numbers");
        continue;
      }
      // A road distance given twice keeps the later value.
      path.centerDistanceList[road] = along;
    }
  }

  void ReadBlinks(const Json& value, size_t index, const char* key, std::vector<int>& out) {
    if (!value.is_array()) return Problem(index, std::string(key) + " is not an array");
    for (const Json& entry : value) {
      int32_t vertex = 0;
      if (!JsonField::ReadInt32(entry, vertex)) {
        Problem(index, std::string(key) + " holds an entry that is not an integer");
        continue;
      }
      out.push_back(vertex);
    }
  }

  void Problem(size_t index, const std::string& what) {
    if (++_problems <= kMaxLoggedProblems) Log::Warn("{}: record {} {}", _source, index, what);
  }

  // Only a reference: the source string must outlive the reader, as it does within Parse.
  const std::string& _source;
  int _problems = 0;
};

}  // namespace

std::optional<CarPathList> CarPathList::Parse(std::string_view text, const std::string& source) {
  std::optional<Json> root = JsonField::Parse(text);
  if (!root || !root->is_array()) {
    Log::Warn("{}: the car-path info is not a JSON array", source);
    return std::nullopt;
  }
  CarPathList records;
  RecordReader reader(source);
  records.list.reserve(root->size());
  for (size_t i = 0; i < root->size(); ++i) records.list.push_back(reader.Read((*root)[i], i));
  return records;
}

}  // namespace holm
