#pragma once
// Loads the car and stage tables once and answers rows by car name.
#include <map>
#include <string>
#include <string_view>

#include "game/data/Car_Table.h"
#include "game/data/Stage_Table.h"
#include "game/data/TextResourceReader.h"

namespace holm {

class Parser {
 public:
  static constexpr const char* kCarTablePath = "Json/parserData/Car_Table_List";
  static constexpr const char* kStageTablePath = "Json/parserData/Stage_Table_List";

  explicit Parser(TextResourceReader resources = {});
  void SetResourceReader(TextResourceReader resources);

  // Reads both tables through the resource reader; may run again (the car table is cleared first).
  void Initialize();
  // The same from the two files' texts.
  void Initialize(std::string_view carTableText, std::string_view stageTableText);

  // The row stored under `objName`, or nullptr when the table has none (the caller's operation fails).
  const Car_Table* GetCar_Table(const std::string& objName) const;
  const Stage_Table& GetStage_Table() const;
  int CarCount() const;

 private:
  void ReadCarTable(std::string_view text);
  void ReadStageTable(std::string_view text);

  TextResourceReader _resources;
  std::map<std::string, Car_Table> carTableList;
  Stage_Table stageTable;
};

}  // namespace holm
