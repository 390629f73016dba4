/*
 * Checks which links may be handed to the desktop's opener program and how they reach it. The
 * first test asks only the filter. The others put a small script in place of the opener, and read
 * the files it writes to learn what it was given. The program name is shared state, so those tests
 * set it first and put "xdg-open" back at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/platform/UrlOpener.h"
#include "tests/support/TempDir.h"

using namespace holm;

TEST(UrlOpener, AcceptsOnlyWebAndMailLinksOfPrintableAscii) {
  struct Case {
    std::string url;
    bool allowed;
  };
  // The scheme is matched without regard to case, and a web link needs a host right after the
  // slashes. "-h" would look like an option to the opener, and the last entry is refused for its
  // length.
  const Case cases[] = {
      {"https://example.com/gdpr", true},
      {"HTTP://example.com", true},
      {"mailto:support@example.com", true},
      {"https://example.com/?a=1&b=$(id);`x`", true},  // harmless without a shell
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-h", false},
      {"https://", false},
      {"https:///path", false},
      {"mailto:", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"https://exämple.com", false},
      {"", false},
      {"https://" + std::string(5000, 'a'), false},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
}

namespace {

// A stand-in opener that records how it was last called in "out" and every link it got in "calls".
std::filesystem::path FakeOpener(const std::filesystem::path& dir) {
  const auto script = dir / "opener";
  // The link is added to "calls" first. The argument count and the link then go to a temporary
  // file that is renamed to "out", so once "out" exists it is complete and "calls" is up to date.
  std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << (dir / "calls").string()
                        << "'\nprintf '%s\\n' \"$#\" \"$1\" > '" << (dir / "out.tmp").string() << "'\nmv '"
                        << (dir / "out.tmp").string() << "' '" << (dir / "out").string() << "'\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  return script;
}

std::string WaitForFile(const std::filesystem::path& path) {
  // The opener runs on its own, so this polls for up to 500 × 10 ms = 5 seconds. If the file never
  // comes, the empty result fails the caller's comparison.
  for (int i = 0; i < 500 && !std::filesystem::exists(path); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(UrlOpener, PassesTheLinkAsOneArgumentWithoutAShell) {
  holm::test::TempDir dir;
  UrlOpener::SetProgram(FakeOpener(dir.path()).string());
  const std::string url = "https://example.com/?q=1;touch${IFS}pwned&x=$(id)|`id`";
  ASSERT_TRUE(UrlOpener::Open(url));
  // The first line is the argument count. "1" followed by the unchanged link shows that nothing
  // split or expanded it.
  EXPECT_EQ(WaitForFile(dir.path() / "out"), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
  UrlOpener::SetProgram("xdg-open");
}

TEST(UrlOpener, RefusedLinksAndMissingOpenersFail) {
  holm::test::TempDir dir;
  UrlOpener::SetProgram(FakeOpener(dir.path()).string());
  EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd"));
  // An allowed link opened after it is the only one the opener ever saw.
  ASSERT_TRUE(UrlOpener::Open("https://example.com/after"));
  EXPECT_EQ(WaitForFile(dir.path() / "out"), "1\nhttps://example.com/after\n");
  std::ifstream calls(dir.path() / "calls");
  std::stringstream seen;
  seen << calls.rdbuf();
  EXPECT_EQ(seen.str(), "https://example.com/after\n");
  UrlOpener::SetProgram((dir.path() / "no-such-program").string());
  // Open has to report that the program could not be started, not only that a link was refused.
  EXPECT_FALSE(UrlOpener::Open("https://example.com"));
  UrlOpener::SetProgram("xdg-open");
}
