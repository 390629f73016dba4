/*
 * Turns the JSON text of a stage's car-path info into records and back. Parse checks the outer
 * array, then hands each element to one RecordReader, which keeps what it can read and gathers the
 * problems of the whole text for a single Report at the end. Values pass through JsonField both
 * ways, so numbers that don't fit are refused on reading and floats are written to read back
 * exactly. Record order is kept in both directions.
 */
#include "game/data/CarPathList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/JsonField.h"

namespace holm {

namespace {

constexpr size_t kMaxNamedProblems = 8;

// Reads the records, collecting the kinds of problems so that a broken file costs one log line.
class RecordReader {
 public:
  // Returns a record even for a broken element, empty if it is not an object, so that later
  // records keep their index. A missing key is no problem and leaves its list empty.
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

  void Report(const std::string& source) const {
    if (_problems == 0) return;
    std::string kinds;
    for (const std::string& problem : _named) kinds += (kinds.empty() ? "" : "; ") + problem;
    Log::Warn("{}: {} ({} broken part(s) left out)", source, kinds, _problems);
  }

 private:
  void ReadCenters(const Json& value, size_t index, CarPath& path) {
    // A list of the wrong type counts as one problem, whatever it holds.
    if (!value.is_array()) return Problem(index, "CenterDistanceList is not an array");
    for (const Json& pair : value) {
      float road = 0, along = 0;
      if (!pair.is_array() || pair.size() != 2 || !JsonField::ReadFloat(pair[0], road) ||
          !JsonField::ReadFloat(pair[1], along)) {
        Problem(index, "CenterDistanceList holds an entry that is not a pair of numbers");
        continue;
      }
      // A repeated road distance overwrites the earlier one, so the last pair wins. ReadFloat has
      // refused NaN by now, which as a key would break the map's ordering.
      path.centerDistanceList[road] = along;
    }
  }

  void ReadBlinks(const Json& value, size_t index, const char* key, std::vector<int>& out) {
    if (!value.is_array()) return Problem(index, std::string(key) + " is not an array");
    for (const Json& entry : value) {
      int32_t vertex = 0;
      // A whole decimal such as 3.0 is taken as 3, while 3.5 is left out.
      if (!JsonField::ReadInt32(entry, vertex)) {
        Problem(index, std::string(key) + " holds an entry that is not an integer");
        continue;
      }
      out.push_back(vertex);
    }
  }

  void Problem(size_t index, const std::string& what) {
    // Counted before the duplicate check: five bad LeftBlinkList entries in record 2 add five to
    // the total but only one text to the log line. Past kMaxNamedProblems texts, only the count
    // grows.
    ++_problems;
    std::string named = "record " + std::to_string(index) + " " + what;
    if (_named.size() < kMaxNamedProblems && std::find(_named.begin(), _named.end(), named) == _named.end())
      _named.push_back(std::move(named));
  }

  int _problems = 0;
  std::vector<std::string> _named;
};

Json BlinkJson(const std::vector<int>& list) {
  Json out = Json::array();
  for (int vertex : list) out.push_back(vertex);
  return out;
}

}  // namespace

std::string CarPathList::ResourcePath(int stageNumber) { return "Json/mapData/CarPath_" + std::to_string(stageNumber); }

std::string CarPathList::FilePath(int stageNumber) { return "/" + ResourcePath(stageNumber) + ".json"; }

std::optional<CarPathList> CarPathList::Parse(std::string_view text, const std::string& source) {
  std::optional<Json> root = JsonField::Parse(text);
  if (!root || !root->is_array()) {
    Log::Warn("{}: the car-path info is not a JSON array", source);
    return std::nullopt;
  }
  CarPathList records;
  RecordReader reader;
  records.list.reserve(root->size());
  for (size_t i = 0; i < root->size(); ++i) records.list.push_back(reader.Read((*root)[i], i));
  reader.Report(source);
  return records;
}

std::string CarPathList::ToJson() const {
  Json root = Json::array();
  for (const CarPath& path : list) {
    Json record = Json::object();
    Json centers = Json::array();
    for (const auto& [road, along] : path.centerDistanceList)
      centers.push_back(Json::array({JsonField::FloatToJson(road), JsonField::FloatToJson(along)}));
    record["CenterDistanceList"] = std::move(centers);
    // Read treats an absent list as empty, so leaving it out loses nothing.
    if (!path.leftBlinkList.empty()) record["LeftBlinkList"] = BlinkJson(path.leftBlinkList);
    if (!path.rightBlinkList.empty()) record["RightBlinkList"] = BlinkJson(path.rightBlinkList);
    root.push_back(std::move(record));
  }
  return root.dump();
}

size_t CarPathList::EntryCount() const {
  size_t count = 0;
  for (const CarPath& path : list)
    count += path.centerDistanceList.size() + path.leftBlinkList.size() + path.rightBlinkList.size();
  return count;
}

}  // namespace holm
