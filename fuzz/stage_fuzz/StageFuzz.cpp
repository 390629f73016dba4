// Any bytes as a stage description, built by the stage loader against the stage fixtures (road
// pieces, parking layout, buildings, every option-taking object, missions), in the stage mode and in
// the challenge mode by turns, with one frame after each so deferred work and the views' turnover run.
// Nothing may crash or read past an Option array.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "../../tests/game/stage/StageFixture.h"
#include "engine/core/Log.h"
#include "fuzz/FreshDataHome.h"

using namespace holm;
using namespace holm::stagetest;

namespace {

class FuzzStage {
 public:
  FuzzStage() : _scratch(std::filesystem::temp_directory_path() / ("holm-stage-fuzz-" + std::to_string(::getpid()))) {
    Log::SetConsoleLevel(spdlog::level::off);
    std::filesystem::create_directories(_scratch / "Json/mapData");
    RegisterStageTypes();
    _world = std::make_unique<StageWorld>(_scratch);
  }
  ~FuzzStage() { std::filesystem::remove_all(_scratch); }

  void Run(const uint8_t* data, size_t size) {
    const bool challenge = size % 2 == 1;
    // Written straight to the file: the store keeps its parsed templates between runs.
    std::ofstream(_scratch / (challenge ? "Json/mapData/challenge.json" : "Json/mapData/1.json"),
                  std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    _world->SetStage(challenge ? GameMode::GM_CHALLENGE : GameMode::GM_STAGE, 1);
    _world->engine.Frame(1 / 60.f);
  }

 private:
  std::filesystem::path _scratch;
  std::unique_ptr<StageWorld> _world;
};

}  // namespace

namespace {
// Made before the first input and kept for the whole run.
const holm::fuzz::FreshDataHome dataHome;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzStage stage;
  stage.Run(data, size);
  return 0;
}
