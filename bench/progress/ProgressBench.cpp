// One save of a well-played record (all 1000 stages cleared, every car owned and upgraded): the
// crash-safe write with its two flushes, and the parts it is made of.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "game/progress/FileManager.h"

using namespace holm;

namespace {

UserInfo LateGameRecord() {
  UserInfo u;
  u.gold = 48210;
  u.starList.assign(1000, 3);
  u.stageGoldList.assign(1000, 7);
  u.carList.assign(UserInfo::kCarCount, true);
  for (size_t c = 0; c < UserInfo::kCarCount; ++c) {
    u.carUpgradeList[c] = Vec4(9.f, 8.f, 7.f, 6.f);
    u.carExpList[c] = 1400;
  }
  return u;
}

// A data folder on the same disk as the system's temporary files, removed afterwards.
class DataFolder {
 public:
  DataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "holm-bench-XXXXXX").string();
    _path = mkdtemp(pattern.data());
  }
  ~DataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path;
};

void BM_WriteUserInfo(benchmark::State& state) {
  Log::SetConsoleLevel(spdlog::level::off);
  DataFolder folder;
  FileManager files(folder.path());
  UserInfo record = LateGameRecord();
  files.WriteUserInfo(record);  // so that every measured write also keeps a backup
  for (auto _ : state) benchmark::DoNotOptimize(files.WriteUserInfo(record));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(record.ToJson().size()));
}
BENCHMARK(BM_WriteUserInfo)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_UserInfoToJson(benchmark::State& state) {
  const UserInfo record = LateGameRecord();
  for (auto _ : state) benchmark::DoNotOptimize(record.ToJson());
}
BENCHMARK(BM_UserInfoToJson)->Unit(benchmark::kMicrosecond);

void BM_ReadUserInfo(benchmark::State& state) {
  Log::SetConsoleLevel(spdlog::level::off);
  DataFolder folder;
  FileManager files(folder.path());
  UserInfo record = LateGameRecord();
  files.WriteUserInfo(record);
  bool isFirst = false;
  for (auto _ : state) benchmark::DoNotOptimize(files.ReadUserInfo(isFirst));
}
BENCHMARK(BM_ReadUserInfo)->Unit(benchmark::kMicrosecond);

}  // namespace
