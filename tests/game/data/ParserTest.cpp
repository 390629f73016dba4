/*
 * Feeds car and stage tables to Parser as text and checks what it keeps. Numbered keys are read
 * until the first gap, and a faulty row ends the car table at that row while the rows before it
 * stay. The stage table is read independently of that. Most tests go through Loaded, which starts
 * from two fixture files and lets a test replace either text; the reload test passes its own
 * reader instead.
 */
#include <gtest/gtest.h>

#include "DataFixtures.h"
#include "engine/core/Log.h"
#include "game/data/JsonField.h"
#include "game/data/Parser.h"

using namespace holm;

namespace {

// Both texts are read once, before any test runs, and serve as the default arguments of Loaded.
const std::string kCars = test::SourceText("tests/fixtures/data/car_table_stop_rules.json");
const std::string kStages = test::SourceText("tests/fixtures/data/stage_table_five.json");

Parser Loaded(const std::string& cars = kCars, const std::string& stages = kStages) {
  Parser parser;
  parser.Initialize(cars, stages);
  return parser;
}

}  // namespace

TEST(Parser, ParkingPointsStopAtTheFirstMissingKey) {
  const Parser parser = Loaded();
  // Fatal, because the next line dereferences the pointer.
  ASSERT_NE(parser.GetCar_Table("Car_TwoPoints"), nullptr);
  EXPECT_EQ(parser.GetCar_Table("Car_TwoPoints")->ParkingAreaList,
            (std::vector<Vec3>{Vec3(-0.8f, 0.3f, 2.f), Vec3(0.8f, 0.3f, 2.f)}));
  // Keys 1 and 3: the gap at 2 ends the list.
  ASSERT_NE(parser.GetCar_Table("Car_Gaps"), nullptr);
  EXPECT_EQ(parser.GetCar_Table("Car_Gaps")->ParkingAreaList, std::vector<Vec3>{Vec3(-0.8f, 0.3f, 2.f)});
  ASSERT_NE(parser.GetCar_Table("Car_NoPoints"), nullptr);
  EXPECT_TRUE(parser.GetCar_Table("Car_NoPoints")->ParkingAreaList.empty());
}

TEST(Parser, CamerasStopAtTheFirstMissingKey) {
  const Parser parser = Loaded();
  EXPECT_EQ(parser.GetCar_Table("Car_TwoPoints")->CameraList.size(), 8u);
  // Index 7 is the last of the eight cameras, so this also shows that the final key is read.
  EXPECT_EQ(parser.GetCar_Table("Car_TwoPoints")->CameraList[7], Vec3(7.f, 7.5f, -7.f));
  // Camera_RightMirror1 is missing: only the left mirror pair is kept although later keys exist.
  EXPECT_EQ(parser.GetCar_Table("Car_Gaps")->CameraList,
            (std::vector<Vec3>{Vec3(0.f, 0.5f, 0.f), Vec3(1.f, 1.5f, -1.f)}));
  // [1.5, "high"]: the element that is not a number and the missing one read as 0.
  EXPECT_EQ(parser.GetCar_Table("Car_NoPoints")->CameraList[4], Vec3(1.5f, 0.f, 0.f));
}

TEST(Parser, ScalarsAreReadFromTheirTextAndListsInOrder) {
  const Parser parser = Loaded();
  const Car_Table* car = parser.GetCar_Table("Car_TwoPoints");
  EXPECT_EQ(car->OpenType, 2);
  EXPECT_EQ(car->OpenValue, 500);
  EXPECT_FLOAT_EQ(car->CarHeight, 0.05f);
  EXPECT_EQ(car->Exp, (std::vector<int>{100, 200, 300, 0}));
  EXPECT_EQ(car->Acceleration_Price, (std::vector<int>{100, 0}));
  EXPECT_EQ(car->Acceleration_MSF, (std::vector<float>{20.f, 22.5f, 25.f}));
  EXPECT_EQ(car->Tire_FCS, (std::vector<float>{0.5f, 0.55f, 0.6f}));
  // Written as strings "3", " 0 " and "0.12".
  const Car_Table* texts = parser.GetCar_Table("Car_Gaps");
  EXPECT_EQ(texts->OpenType, 3);
  EXPECT_EQ(texts->OpenValue, 0);
  EXPECT_FLOAT_EQ(texts->CarHeight, 0.12f);
}

TEST(Parser, ACarWithoutAListEndsTheCarTableButNotTheStageTable) {
  LogCapture log;
  const Parser parser = Loaded();
  // Three rows precede the faulty one. That row is dropped whole, not kept with an empty list.
  EXPECT_EQ(parser.CarCount(), 3);
  EXPECT_EQ(parser.GetCar_Table("Car_NoTireCurve"), nullptr);
  // Complete, but after the stop.
  EXPECT_EQ(parser.GetCar_Table("Car_AfterStop"), nullptr);
  EXPECT_TRUE(log.Contains("Tire_FCS"));
  EXPECT_EQ(parser.GetStage_Table().Gold, (std::vector<int>{20, 25, 30, 35, 40}));
  EXPECT_EQ(parser.GetStage_Table().StageType, (std::vector<int>{0, 1, 2, 3, 0}));
}

TEST(Parser, BadScalarsAndEmptyListsAlsoEndTheCarTable) {
  struct Case {
    const char* name;
    const char* secondCar;
  };
  const std::string good = test::SourceText("tests/fixtures/data/car_table_stop_rules.json");
  // The first fixture car's text, reused with one member changed.
  const Json parsed = Json::parse(good);
  // A reference into parsed, which therefore has to outlive the loop below.
  const Json& firstCar = parsed.front();
  // Each case holds only the members that differ from the good car.
  const Case cases[] = {
      {"decimal open type", R"({"Open_Type": 2.5})"},  {"text that is not a number", R"({"Open_Type": "two"})"},
      {"missing height", R"({"Car_Height": null})"},   {"empty list", R"({"Exp": []})"},
      {"list of another kind", R"({"Tire_TF": 1.0})"},
  };
  for (const Case& c : cases) {
    // The names First, Second and Third are in alphabetical order as well as in order of
    // insertion, so the faulty row is in the middle whether or not the JSON object sorts its keys.
    Json table = Json::object();
    table["First"] = firstCar;
    Json second = firstCar;
    const Json changes = Json::parse(c.secondCar);
    for (const auto& [key, value] : changes.items()) {
      // Here null means that the member is removed, so the missing height case tests an absent key
      // and not a null value.
      if (value.is_null())
        second.erase(key);
      else
        second[key] = value;
    }
    table["Second"] = second;
    table["Third"] = firstCar;
    const Parser parser = Loaded(table.dump());
    // Third is a good row, but it comes after the stop, so only First counts.
    EXPECT_EQ(parser.CarCount(), 1) << c.name;
    EXPECT_NE(parser.GetCar_Table("First"), nullptr) << c.name;
  }
}

TEST(Parser, LoadingAgainGivesTheSameTables) {
  int reads = 0;
  Parser parser([&reads](const std::string& path) {
    ++reads;
    return path == Parser::kCarTablePath ? kCars : path == Parser::kStageTablePath ? kStages : std::string();
  });
  parser.Initialize();
  // A copy, not a pointer: the second load may replace the row that the pointer refers to.
  const Car_Table first = *parser.GetCar_Table("Car_Gaps");
  parser.Initialize();
  // Two files for each of two loads. The count of 3 below, not 6, shows that a reload replaces
  // rows instead of adding to them.
  EXPECT_EQ(reads, 4);
  EXPECT_EQ(parser.CarCount(), 3);
  EXPECT_EQ(*parser.GetCar_Table("Car_Gaps"), first);
  EXPECT_EQ(parser.GetStage_Table().Gold.size(), 5u);
}

TEST(Parser, TextThatIsNotATableLeavesTheTablesEmpty) {
  LogCapture log;
  // Empty text, broken JSON, an array, and two objects whose member is a number where a row or a
  // list belongs. Each is given to both tables.
  for (const char* text : {"", "not json", "[1, 2]", "{\"Car\": 3}", "{\"StageType\": 7}"}) {
    const Parser parser = Loaded(text, text);
    EXPECT_EQ(parser.CarCount(), 0) << text;
    EXPECT_TRUE(parser.GetStage_Table().StageType.empty()) << text;
    EXPECT_EQ(parser.GetCar_Table("Car"), nullptr);
  }
  EXPECT_TRUE(log.Contains("not a JSON object"));
}
