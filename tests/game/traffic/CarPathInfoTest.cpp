// The car-path info file: what the authoring writes, and what the game reads back from any text.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TrafficFixture.h"
#include "engine/core/Log.h"
#include "game/data/CarPathList.h"
#include "game/progress/FileManager.h"

using namespace holm;
using namespace holm::traffictest;

namespace {

namespace fs = std::filesystem;

// A file manager whose data directory is also where its resources are read from, so that what the
// authoring writes is what the game reads.
class InfoFiles {
 public:
  // The process id in the name keeps test programs running at the same time out of each other's
  // files.
  InfoFiles() : _root(fs::temp_directory_path() / ("holm-carpath-" + std::to_string(::getpid()))) {
    // An earlier process may have had the same id, so anything it left is cleared before the first
    // read.
    fs::remove_all(_root);
    files.SetDataDirectory(_root);
    // The reader is handed a path without its leading slash and ending, so both are put back. The
    // callback holds `this`, so the manager must not be used once this object is gone.
    files.SetResourceReader([this](const std::string& path) { return Text("/" + path + ".json"); });
  }
  ~InfoFiles() { fs::remove_all(_root); }

  // `path` has to begin with a slash, as it is joined to the root as plain text. A missing file
  // gives an empty string.
  std::string Text(const std::string& path) const {
    std::ifstream in(_root.string() + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool Exists(int stage) const { return fs::exists(_root.string() + CarPathList::FilePath(stage)); }

  FileManager files;

 private:
  fs::path _root;
};

// One full record, one empty and one with right blinks only. The fractions 96.5 and 143.25 are
// exact in binary, so the records can be compared for equality after the trip through text, and
// the doubled 122 shows that repeats are kept.
CarPathList Sample() {
  CarPathList records;
  CarPath mission;
  mission.centerDistanceList = {{0, 0}, {50, 47}, {100, 96.5f}, {150, 143.25f}};
  mission.leftBlinkList = {120, 122, 122};
  mission.rightBlinkList = {150};
  records.list.push_back(mission);
  records.list.push_back(CarPath{});
  CarPath blinksOnly;
  blinksOnly.rightBlinkList = {4, 6};
  records.list.push_back(blinksOnly);
  return records;
}

}  // namespace

TEST(CarPathInfo, WrittenRecordsReadBackTheSameInTheCompactLayout) {
  InfoFiles info;
  const CarPathList records = Sample();
  ASSERT_TRUE(info.files.WriteCarPathInfo(records, 12));
  // Pins the layout to the character: distances keep a decimal even when whole, the centre list is
  // written even when empty, and an empty blink list is dropped with its key.
  EXPECT_EQ(info.Text("/Json/mapData/CarPath_12.json"),
            R"([{"CenterDistanceList":[[0.0,0.0],[50.0,47.0],[100.0,96.5],[150.0,143.25]],)"
            R"("LeftBlinkList":[120,122,122],"RightBlinkList":[150]},{"CenterDistanceList":[]},)"
            R"({"CenterDistanceList":[],"RightBlinkList":[4,6]}])");
  const std::optional<CarPathList> read = info.files.ReadCarPathInfo(12);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, records);
  EXPECT_FALSE(info.files.ReadCarPathInfo(13)) << "no file, no records";
}

TEST(CarPathInfo, BrokenPartsAreLeftOutWithOneLogLine) {
  struct Case {
    const char* what;
    const char* text;
    bool readable;
    CarPathList expected;
  };
  // What survives the last case. Of the centre entries only [50,40] is a pair of usable numbers:
  // the others are too short, too long, no list, hold text, or exceed a float with 1e60. Of the
  // blinks only 8 is a whole number that fits an int.
  CarPath partial;
  partial.centerDistanceList = {{50, 40}};
  partial.leftBlinkList = {8};
  const std::vector<Case> cases{
      {"not JSON", "[{\"CenterDistanceList\":", false, {}},
      {"not a list", R"({"CenterDistanceList":[]})", false, {}},
      {"empty list", "[]", true, {}},
      {"an element that is no record, and missing keys", R"([7, {}])", true, {{CarPath{}, CarPath{}}}},
      {"wrong kinds of entries",
       R"([{"CenterDistanceList":[[50,40],[1],[2,"x"],"p",[1e60,3],[3,4,5]],"LeftBlinkList":[8,1.5,"9",null,9e12],"RightBlinkList":{}}])",
       true,
       {{partial}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh capture for each case, so the count below covers one parse only. The last case has
    // many bad entries and still logs one line.
    LogCapture log;
    const std::optional<CarPathList> read = CarPathList::Parse(c.text, "CarPath_1");
    ASSERT_EQ(read.has_value(), c.readable);
    if (read) {
      EXPECT_EQ(*read, c.expected);
    }
    // The clean case is recognised by its label, so renaming "empty list" in the table has to be
    // matched here.
    const bool broken = !c.readable || std::string(c.what) != "empty list";
    EXPECT_EQ(log.Lines().size(), broken ? 1u : 0u);
  }
}

// Authoring: only the first of the sibling paths writes, and only when the records hold something.
TEST_F(TrafficTest, TheFirstSiblingWritesTheRecordsOfAllOnlyWhenTheyHoldEntries) {
  InfoFiles info;
  GameObject* group = GameObject::Create("Object");
  CarPathObject& first = MakeCarPath({10}, 0, "CarPath", &group->transform());
  CarPathObject& second = MakeCarPath({10}, 0, "CarPath", &group->transform());
  // Plain traffic with no road blocks has neither centre distances nor blinks.
  EXPECT_FALSE(first.WriteCarPathList(3, info.files));
  EXPECT_FALSE(info.Exists(3));

  second.rightBlinkIndex = {42};
  EXPECT_FALSE(second.WriteCarPathList(3, info.files)) << "not the first sibling";
  EXPECT_FALSE(info.Exists(3));
  // The first path still has nothing of its own; the blink set on its sibling is enough to make it
  // write.
  ASSERT_TRUE(first.WriteCarPathList(3, info.files));
  const std::optional<CarPathList> read = info.files.ReadCarPathInfo(3);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->list.size(), 2u);
  // An empty path keeps its place in the list, so a record's index remains the index of its
  // sibling.
  EXPECT_EQ(read->list[0], CarPath{});
  EXPECT_EQ(read->list[1].rightBlinkList, std::vector<int>{42});
}
