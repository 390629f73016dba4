/*
 * Turns two JSON texts into car rows kept by name and one pair of stage lists. Loading through the
 * resource reader fetches both texts and passes them to the overload that takes texts, which
 * empties the car map and then fills cars and stages in turn. Cars are taken in file order, and
 * the first unusable row ends the car table while the rows before it stay. Lookups hand out
 * pointers and references into the stored tables, so a row pointer must not be kept across another
 * load.
 */
#include "game/data/Parser.h"

#include <array>

#include "engine/core/Log.h"
#include "game/data/JsonField.h"

namespace holm {

namespace {

// The order fixes the index in CameraList: left mirror at 0 and 1, right at 2 and 3, back at 4 and
// 5, first person at 6 and 7.
constexpr std::array<const char*, 8> kCameraKeys{"Camera_LeftMirror1",  "Camera_LeftMirror2", "Camera_RightMirror1",
                                                 "Camera_RightMirror2", "Camera_BackMirror1", "Camera_BackMirror2",
                                                 "Camera_FirstPerson1", "Camera_FirstPerson2"};

// One list column of the car table: exactly one of the two members is set.
struct ListKey {
  const char* key;
  std::vector<int> Car_Table::*ints;
  std::vector<float> Car_Table::*floats;
};

// Every key here is required, since ReadLists rejects a row at the first one it lacks. A new entry
// therefore ends the reading of any table that does not have that key yet.
const std::array<ListKey, 21> kListKeys{{
    {"Exp", &Car_Table::Exp, nullptr},
    {"Acceleration_Exp", nullptr, &Car_Table::Acceleration_Exp},
    {"Maxspeed_Exp", nullptr, &Car_Table::Maxspeed_Exp},
    {"Brake_MBF_Exp", nullptr, &Car_Table::Brake_MBF_Exp},
    {"Brake_BFM_Exp", nullptr, &Car_Table::Brake_BFM_Exp},
    {"Tire_TF_Exp", nullptr, &Car_Table::Tire_TF_Exp},
    {"Tire_FCS_Exp", nullptr, &Car_Table::Tire_FCS_Exp},
    {"Acceleration_Status", &Car_Table::Acceleration_Status, nullptr},
    {"Acceleration_Price", &Car_Table::Acceleration_Price, nullptr},
    {"Acceleration_MSF", nullptr, &Car_Table::Acceleration_MSF},
    {"Maxspeed_Status", &Car_Table::Maxspeed_Status, nullptr},
    {"Maxspeed_Price", &Car_Table::Maxspeed_Price, nullptr},
    {"Maxspeed_MS", nullptr, &Car_Table::Maxspeed_MS},
    {"Brake_Status", &Car_Table::Brake_Status, nullptr},
    {"Brake_Price", &Car_Table::Brake_Price, nullptr},
    {"Brake_MBF", nullptr, &Car_Table::Brake_MBF},
    {"Brake_BFM", nullptr, &Car_Table::Brake_BFM},
    {"Tire_Status", &Car_Table::Tire_Status, nullptr},
    {"Tire_Price", &Car_Table::Tire_Price, nullptr},
    {"Tire_TF", nullptr, &Car_Table::Tire_TF},
    {"Tire_FCS", nullptr, &Car_Table::Tire_FCS},
}};

// The member's array when it is present, an array and not empty; a value of another kind counts as missing.
const Json* NonEmptyArray(const Json& row, const std::string& key) {
  // The result points into the row, so it is valid only while the parsed table is alive.
  const auto it = row.find(key);
  if (it == row.end() || !it->is_array() || it->empty()) return nullptr;
  return &*it;
}

Vec3 ReadVector(const Json& array) {
  Vec3 v(0.f);
  // A short array leaves the remaining components 0 and extra cells are ignored: [1, 2] gives (1,
  // 2, 0).
  for (size_t i = 0; i < 3 && i < array.size(); ++i) v[static_cast<int>(i)] = JsonField::CellFloat(array[i]);
  return v;
}

bool ReadScalars(const std::string& name, const Json& row, Car_Table& car) {
  const auto member = [&row](const char* key) -> const Json& {
    // Static because the lambda returns a reference. Null is neither a number nor a string, so an
    // absent key fails the same check as an unreadable value.
    static const Json kNull;
    const auto it = row.find(key);
    return it == row.end() ? kNull : *it;
  };
  // Numbers written as strings are accepted here, so 2 and "2" read alike; list cells are read
  // differently, and a string there becomes 0.
  const auto openType = JsonField::IntFromText(member("Open_Type"));
  const auto openValue = JsonField::IntFromText(member("Open_Value"));
  const auto height = JsonField::FloatFromText(member("Car_Height"));
  if (!openType || !openValue || !height) {
    Log::Error("Car table: \"{}\" lacks a readable Open_Type, Open_Value or Car_Height", name);
    return false;
  }
  car.OpenType = *openType;
  car.OpenValue = *openValue;
  car.CarHeight = *height;
  return true;
}

// Keys ParkingAreaList1, 2, 3, ... until the first one that is missing.
void ReadParkingPoints(const Json& row, Car_Table& car) {
  // A gap ends the list: with keys 1, 2 and 4 the car gets two points. Having no points at all is
  // not an error.
  for (int n = 1;; ++n) {
    const Json* point = NonEmptyArray(row, "ParkingAreaList" + std::to_string(n));
    if (!point) return;
    car.ParkingAreaList.push_back(ReadVector(*point));
  }
}

// The eight camera keys in order; the first missing one ends the cameras.
void ReadCameras(const Json& row, Car_Table& car) {
  // Stopping at a gap keeps each stored entry at its fixed index. Without Camera_RightMirror2 the
  // list has three entries, so users must check its size before taking a later camera.
  for (const char* key : kCameraKeys) {
    const Json* camera = NonEmptyArray(row, key);
    if (!camera) return;
    car.CameraList.push_back(ReadVector(*camera));
  }
}

bool ReadLists(const std::string& name, const Json& row, Car_Table& car) {
  for (const ListKey& list : kListKeys) {
    const Json* cells = NonEmptyArray(row, list.key);
    if (!cells) {
      Log::Error("Car table: \"{}\" has no \"{}\"; it and the cars after it are not read", name, list.key);
      return false;
    }
    // Each cell adds exactly one element, even an unreadable one, so positions in the list stay
    // those of the file.
    for (const Json& cell : *cells) {
      if (list.ints)
        (car.*list.ints).push_back(JsonField::CellInt(cell));
      else
        (car.*list.floats).push_back(JsonField::CellFloat(cell));
    }
  }
  return true;
}

// A row read completely, or nullopt when it ends the reading of the table.
std::optional<Car_Table> ReadCarRow(const std::string& name, const Json& row) {
  if (!row.is_object()) {
    Log::Error("Car table: \"{}\" is not an object; it and the cars after it are not read", name);
    return std::nullopt;
  }
  // Filled locally, so a row that fails halfway is dropped whole and never reaches the map.
  Car_Table car;
  if (!ReadScalars(name, row, car)) return std::nullopt;
  ReadParkingPoints(row, car);
  ReadCameras(row, car);
  if (!ReadLists(name, row, car)) return std::nullopt;
  return car;
}

// A missing key gives an empty list without a message, while a value of another kind is logged.
// Unreadable cells become 0 instead of being skipped, which would shift the stages after them.
std::vector<int> ReadIntList(const Json& table, const char* key) {
  std::vector<int> list;
  const auto it = table.find(key);
  if (it == table.end()) return list;
  if (!it->is_array()) {
    Log::Error("Stage table: \"{}\" is not a list", key);
    return list;
  }
  list.reserve(it->size());
  for (const Json& cell : *it) list.push_back(JsonField::CellInt(cell));
  return list;
}

}  // namespace

Parser::Parser(TextResourceReader resources) : _resources(std::move(resources)) {}

void Parser::SetResourceReader(TextResourceReader resources) { _resources = std::move(resources); }

void Parser::Initialize() {
  if (!_resources) {
    Log::Error("Parser: no resource reader, the car and stage tables stay empty");
    // Both tables are emptied so that no data from an earlier load survives.
    carTableList.clear();
    stageTable = {};
    return;
  }
  // What the reader returns lives until this call ends, which is enough because the tables keep no
  // view of the text.
  Initialize(_resources(kCarTablePath), _resources(kStageTablePath));
}

void Parser::Initialize(std::string_view carTableText, std::string_view stageTableText) {
  // ReadCarTable only adds rows, so the clearing has to happen here.
  carTableList.clear();
  ReadCarTable(carTableText);
  // The stage table does not depend on the car table, so it is read also when that one stopped early.
  ReadStageTable(stageTableText);
}

void Parser::ReadCarTable(std::string_view text) {
  const auto table = JsonField::Parse(text);
  if (!table || !table->is_object()) {
    Log::Error("Car table: the text is not a JSON object");
    return;
  }
  // With rows A, B and C where B is unusable, only A is stored.
  for (const auto& [name, row] : table->items()) {
    auto car = ReadCarRow(name, row);
    if (!car) return;
    carTableList[name] = std::move(*car);
  }
}

void Parser::ReadStageTable(std::string_view text) {
  // Reset before parsing, so a text that fails to parse leaves both lists empty.
  stageTable = {};
  const auto table = JsonField::Parse(text);
  if (!table || !table->is_object()) {
    Log::Error("Stage table: the text is not a JSON object");
    return;
  }
  stageTable.StageType = ReadIntList(*table, "StageType");
  stageTable.Gold = ReadIntList(*table, "Gold");
}

const Car_Table* Parser::GetCar_Table(const std::string& objName) const {
  const auto it = carTableList.find(objName);
  if (it == carTableList.end()) {
    // The car's name is part of the key, so different missing cars do not share one.
    Log::Once("Parser.GetCar_Table." + objName, "Car table has no car named \"" + objName + "\"");
    return nullptr;
  }
  return &it->second;
}

const Stage_Table& Parser::GetStage_Table() const { return stageTable; }

int Parser::CarCount() const { return static_cast<int>(carTableList.size()); }

}  // namespace holm
