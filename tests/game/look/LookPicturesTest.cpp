// Every picture subcommand runs through against the shipped content and writes the pictures it
// names: a template that moved its parts or was renamed shows up here instead of as a crash or a
// missing picture when someone next looks.
#include <gtest/gtest.h>

#include <filesystem>

#include "Looks.h"
#include "engine/render/RenderSystem.h"

namespace holm {
namespace {

struct PictureCase {
  std::vector<std::string> args;
  std::vector<std::string> pictures;
};

TEST(LookPicturesTest, EverySubcommandWritesItsPictures) {
  if (!RenderSystem::CreateOffscreen(16, 16)) GTEST_SKIP() << "no offscreen OpenGL ES 3 context here; skipped";
  const std::filesystem::path out = std::filesystem::path(HOLM_BINARY_DIR) / "look-pictures-test";
  std::filesystem::remove_all(out);
  const std::vector<PictureCase> cases = {
      {{"roads", "--view", "top:1:0,30,-10:0,0,20", "3:A1,D1"}, {"roads-L3-top.png"}},
      {{"rules"}, {"rules-L2-light.png", "rules-L3-gate.png", "rules-L4-limit.png", "rules-L4-cross.png"}},
      {{"parking"}, {"L2-approach.png", "L2-lot.png", "L4-goal.png", "L4-bay.png"}},
      {{"cars"}, {"Car_Van1.png", "Bus_16.png", "cars.png", "buses.png", "ghost.png", "lamps.png"}},
  };
  for (const PictureCase& c : cases) {
    std::vector<std::string> args = c.args;
    const std::filesystem::path dir = out / args[0];
    args.insert(args.end(), {"--out", dir.string(), "--size", "160x90"});
    EXPECT_EQ(Looks::Run(args), 0) << args[0];
    for (const std::string& picture : c.pictures)
      EXPECT_GT(std::filesystem::exists(dir / picture) ? std::filesystem::file_size(dir / picture) : 0u, 0u)
          << (dir / picture);
  }
  std::filesystem::remove_all(out);
}

}  // namespace
}  // namespace holm
