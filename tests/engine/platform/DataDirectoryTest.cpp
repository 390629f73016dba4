/*
 * Checks how the folder for the program's data is chosen and created. The choice is tested from
 * plain strings, without touching the environment, while the other tests set an override and look
 * at the disk. The override is shared static state, so each test that sets one clears it again at
 * its end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "tests/support/TempDir.h"
#include "engine/platform/DataDirectory.h"

using namespace holm;

TEST(DataDirectory, DefaultFollowsXdgThenHome) {
  struct Case {
    const char *xdg, *home, *expected;
  };
  // An empty string stands for an unset variable. With neither one usable the result is an empty
  // path.
  const Case cases[] = {
      {"/x/data", "/home/p", "/x/data/holmtrace"},
      {"", "/home/p", "/home/p/.local/share/holmtrace"},
      {"relative/data", "/home/p", "/home/p/.local/share/holmtrace"},  // relative XDG values are invalid
      {"", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DataDirectory::FromEnvironment(c.xdg, c.home), std::filesystem::path(c.expected)) << c.xdg;
}

TEST(DataDirectory, OverrideIsMadeAbsoluteAndCreatedOnDemand) {
  holm::test::TempDir dir;
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  DataDirectory::SetOverride("nested/data");
  // The working directory is put back before the path is read, so the check passes only if the
  // override was made absolute when it was set.
  std::filesystem::current_path(previous);
  EXPECT_EQ(DataDirectory::Path(), dir.path() / "nested/data");
  // Asking for the path creates nothing; only Ensure does, including the missing parent folder.
  EXPECT_FALSE(std::filesystem::exists(DataDirectory::Path()));
  EXPECT_TRUE(DataDirectory::Ensure());
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "nested/data"));
  DataDirectory::SetOverride({});
  EXPECT_NE(DataDirectory::Path(), dir.path() / "nested/data");
}

TEST(DataDirectory, EnsureFailsWhenAFileIsInTheWay) {
  holm::test::TempDir dir;
  std::ofstream(dir.path() / "file") << "x";
  DataDirectory::SetOverride(dir.path() / "file");
  EXPECT_FALSE(DataDirectory::Ensure());
  DataDirectory::SetOverride({});
}
