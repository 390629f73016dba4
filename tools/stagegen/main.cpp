// holm_stagegen: writes the stage descriptions, their car-path info and the stage table from the
// authoring files in tools/stagegen/stages (see README.md).
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "CurriculumSources.h"
#include "HeadlessGame.h"
#include "StageGenerator.h"
#include "StageLook.h"
#include "engine/core/Log.h"

namespace {

// Turns the command line into one of three runs: laying out stages, writing designed sources, or
// photographing one stage. The parsing loop only fills the paths and a few locals, and the run is
// chosen after it, so options may come in any order. A look request wins over a design file, and
// either one keeps the generator from starting. The exit status is 0 on success, 1 when the run
// fails and 2 for a bad command line.
constexpr const char* kUsage =
    "usage: holm_stagegen [--sources DIR] [--out DIR] [--root DIR]...\n"
    "  --sources DIR  authoring files <n>.json (default: tools/stagegen/stages)\n"
    "  --out DIR      resource root that receives Json/mapData and Json/parserData (default: assets)\n"
    "  --root DIR     one more resource root above the assets, e.g. templates not yet committed\n"
    "  --jobs N       lays stages out in N processes at a time (default 1)\n"
    "  --only A,B     lays out only these sources (\"12\", \"challenge\", \"M03\"); the table covers all\n"
    "  --design FILE  instead: writes the designed sources (stages 11.., challenge, M01..) into --sources\n"
    "  --look N DIR   instead: photographs stage N as the game builds it from --out into DIR\n"
    "                 (SDL_VIDEODRIVER=offscreen)\n";

// Shots of one generated stage from above and at each of its objects.
int Look(const holm::GeneratorPaths& paths, int stage, const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> roots = paths.assetRoots;
  roots.push_back(paths.output);
  holm::HeadlessGame game(roots);
  // Has to succeed before game.render() is dereferenced below.
  if (!game.AttachOffscreenRender(1280, 720)) {
    std::fputs("holm_stagegen: no offscreen GLES 3 context\n", stderr);
    return 1;
  }
  return holm::StageLook(game, *game.render()).Shoot(stage, dir) ? 0 : 1;
}

int Design(const holm::GeneratorPaths& paths, const std::filesystem::path& designFile) {
  holm::Log::SetConsoleLevel(spdlog::level::err);
  holm::SourceErrors errors;
  const bool ok = holm::CurriculumSources::Write(designFile, paths.assetRoots, paths.sources, errors);
  // Printed whatever the result, so messages collected during a successful write show up too.
  for (const std::string& line : errors.lines()) std::fprintf(stderr, "holm_stagegen: %s\n", line.c_str());
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  holm::GeneratorPaths paths;
  paths.sources = std::filesystem::path(HOLM_SOURCE_DIR) / "tools/stagegen/stages";
  paths.output = HOLM_ASSETS_DIR;
  // Set before the loop so that --root appends to these two; --out replaces only the output path
  // and leaves this list alone.
  paths.assetRoots = {HOLM_ASSETS_DIR, HOLM_GENERATED_ASSETS_DIR};
  int lookStage = 0;
  int jobs = 1;
  std::filesystem::path designFile;
  std::set<std::string> only;
  std::filesystem::path lookDir;
  for (int i = 1; i < argc; ++i) {
    // An option missing its value matches no branch and ends in the usage text: with "--jobs" as
    // the last argument, i + 1 equals argc.
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--sources") && hasValue) {
      paths.sources = argv[++i];
    } else if (!std::strcmp(argv[i], "--out") && hasValue) {
      paths.output = argv[++i];
    } else if (!std::strcmp(argv[i], "--look") && i + 2 < argc) {
      lookStage = std::atoi(argv[++i]);
      lookDir = argv[++i];
    } else if (!std::strcmp(argv[i], "--design") && hasValue) {
      designFile = argv[++i];
    } else if (!std::strcmp(argv[i], "--jobs") && hasValue) {
      // atoi gives 0 for text that is not a number, so "x", "0" and "-3" all become one job.
      jobs = std::max(1, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--only") && hasValue) {
      std::stringstream list(argv[++i]);
      // "12,M03" gives two entries; repeats collapse in the set, and spaces around a comma stay
      // part of the name.
      for (std::string stem; std::getline(list, stem, ',');) only.insert(stem);
    } else if (!std::strcmp(argv[i], "--root") && hasValue) {
      paths.assetRoots.emplace_back(argv[++i]);
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if (lookStage > 0) return Look(paths, lookStage, lookDir);
  if (!designFile.empty()) return Design(paths, designFile);
  // The process id keeps the scratch directories of simultaneous runs apart.
  paths.scratch = std::filesystem::temp_directory_path() / ("holm-stagegen-" + std::to_string(::getpid()));
  holm::Log::SetConsoleLevel(spdlog::level::err);
  holm::StageGenerator generator(paths);
  generator.Only(std::move(only));
  const bool ok = generator.Run(jobs);
  // Done before the result is looked at, so a failed run leaves no scratch either; the messages
  // live in the generator and can still be printed.
  std::filesystem::remove_all(paths.scratch);
  for (const std::string& line : generator.errors().lines()) std::fprintf(stderr, "holm_stagegen: %s\n", line.c_str());
  return ok ? 0 : 1;
}
