// Building a large stage from the stage fixtures: 60 road pieces (with curves and a parking lot every
// twelfth piece) and 300 objects: 14 car paths with their lane loops, lights, signs, carts, patrol
// cars, notices, mission arrows, goals, parking and lane missions, and the player's car.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../tests/game/stage/StageFixture.h"
#include "engine/core/Log.h"

using namespace holm;
using namespace holm::stagetest;

namespace {

struct EntryMix {
  const char* name;
  int count;
  // Pasted as it stands between the brackets of Option, so it has to be the body of a valid JSON
  // list; an empty string gives [].
  const char* option;
};

// Joins the entries of a mix into the body of a JSON array. n runs on across all kinds, so each
// entry sits 70 further along z than the one before: n = 0, 1, 2 gives 0, 70, 140. The wrap at
// 20000 would first act at n = 286 (20020 becomes 20), beyond the 240 entries of the longer list.
std::string Entries(const std::vector<EntryMix>& mix) {
  std::string out;
  int n = 0;
  for (const EntryMix& m : mix)
    for (int i = 0; i < m.count; ++i, ++n) {
      const int z = (n * 70) % 20000;
      out += std::string(out.empty() ? "" : ",\n") + "{ \"Name\": \"" + m.name + " (" + std::to_string(i) +
             ")\", \"Transform\": [27, 0, " + std::to_string(z) + ", 0, 0, 0, 10, 10, 10], \"Option\": [" + m.option +
             "] }";
    }
  return out;
}

std::string LargeStage(int* objectCount) {
  std::string plane;
  for (int i = 0; i < 60; ++i) {
    // The % 12 test has to come first, since 11, 23, 35 and so on also satisfy i % 4 == 3 and
    // would turn into 4_B3. Pieces 0 to 3 come out as 4_A1, 4_A2, 4_A1, 4_B3.
    const char* piece = i % 12 == 11 ? "4_D1" : i % 4 == 3 ? "4_B3" : i % 2 ? "4_A2" : "4_A1";
    plane += std::string(plane.empty() ? "" : ",") + "{ \"Name\": \"" + piece + "\", \"Option\": [" +
             (i % 12 == 11 ? "1" : "") + "] }";
  }
  const std::vector<EntryMix> objects{
      {"CarPath", 12, "0, 60, 0, 0, 3, 150, 400, 650, 1"},
      {"TrafficLight", 24, "3, 6, 1, 300, -100"},
      {"SpeedLimit", 24, "600, 100, -100"},
      {"Cart", 60, "15, 30, 150"},
      {"PatrolCar", 40, "20, 10, 300"},
      {"PatrolCar2", 20, "50, 10, 20"},
      {"Notice", 40, "1"},
      {"NoticePopup", 20, "16"},
  };
  const std::vector<EntryMix> missions{
      {"ArrowMObject", 36, ""},
      {"GoalMObject", 7, ""},
      {"ParkingMObject", 8, "0"},
      {"LaneMObject", 6, "0, 3, 100, 150, 200"},
      {"CarMObject", 2, "1, 60, 1, 0, 2, 150, 400, 2, 3, 1250, -400"},
  };
  *objectCount = 1;
  // The count starts at 1 for the player's car, which is in neither list: 1 + 240 + 59 = 300.
  for (const auto* list : {&objects, &missions})
    for (const EntryMix& m : *list) *objectCount += m.count;
  return "{ \"roadLevel\": 4, \"remainCount\": 0, \"InGamePlane\": [" + plane + "],\n\"InGameObject\": [" +
         Entries(objects) + "],\n\"InGameMissionObject\": [" + Entries(missions) +
         "],\n\"InGamePlayer\": [{ \"Name\": \"PlayerCar\" }] }";
}

// Placed entries, the arrows chained under other missions included.
int CountPlaced(const Transform& group, bool nested) {
  int count = 0;
  for (const Transform* child : group.children()) {
    const std::string& name = child->gameObject().name;
    // Direct children of the group count whatever their name; deeper ones count only when the name
    // ends in MObject. Those that do not count are still searched.
    if (!nested || name.ends_with("MObject")) ++count;
    count += CountPlaced(*child, true);
  }
  return count;
}

void BM_SetStageLargest(benchmark::State& state) {
  Log::SetConsoleLevel(spdlog::level::err);
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "holm-stage-bench";
  // Clears what a run that was broken off may have left behind.
  std::filesystem::remove_all(scratch);
  int objects = 0;
  WriteResource(scratch, "Json/mapData/1", LargeStage(&objects));
  RegisterStageTypes();
  {
    // The braces end the world's life before the scratch folder it was given is removed.
    StageWorld world(scratch);
    world.SetStage(GameMode::GM_STAGE, 1);  // warm the template cache
    world.engine.Frame(1 / 60.f);
    for (auto _ : state) {
      world.SetStage(GameMode::GM_STAGE, 1);
      state.PauseTiming();
      world.engine.Frame(1 / 60.f);  // the loader's own wait; the old views go at its end
      state.ResumeTiming();
    }
    state.counters["pieces"] = world.group("Plane")->childCount();
    state.counters["placed"] = world.group("Object")->childCount() + world.group("Player")->childCount() +
                               CountPlaced(*world.group("MissionObject"), false);
    state.counters["described"] = objects;
  }
  std::filesystem::remove_all(scratch);
}
BENCHMARK(BM_SetStageLargest)->Unit(benchmark::kMillisecond);

}  // namespace
