/*
 * Downloads the catalogue of other games from a local nginx and checks when it counts as complete,
 * then tests the file name and country rules on their own. Publish writes the index, the category
 * and the pictures into the server's folder; Fetch sends the request and turns the main loop until
 * the done flag is set or its tries run out. Publish has to come first, and a test that expects
 * failure waits for the whole loop.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "ShellFixture.h"
#include "engine/render/Image.h"
#include "game/services/AdaptManager.h"
#include "game/services/IconCache.h"
#include "game/services/MoreCatalogue.h"
#include "game/services/MoreManager.h"
#include "tests/support/NginxServer.h"

using namespace holm;
using namespace holm::shelltest;

namespace {

// A content server with the index, one category file and its pictures as real PNGs.
class Catalogue : public ShellTest {
 protected:
  void SetUp() override {
    if (!server.running()) GTEST_SKIP() << "nginx is not installed (scripts/setup installs it)";
    const std::filesystem::path png = dataDir() / "tile.png";
    ASSERT_TRUE(Image(4, 4, Vec4(1, 0, 0, 1)).WritePng(png.string()));
    std::ifstream in(png, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    pngBytes = bytes.str();
  }
  // `games` icons, the first one under `firstIconName`; the category lists them all.
  void Publish(int games, const std::string& firstIconName = "icon0") {
    nlohmann::json category = {{"RATE", "0"}, {"DENY_APPID", "other.app"}};
    for (const char* key :
         {"BG_IMG_URL_ROW", "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL", "START_IMG_URL", "X_IMG_URL"}) {
      // The addresses leave out the extension while the files have it; the request in Fetch names
      // png as the picture type.
      category[key] = server.url("/img/") + key;
      server.WriteFile(std::string("img/") + key + ".png", pngBytes);
    }
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < games; ++i) {
      const std::string name = i == 0 ? firstIconName : "icon" + std::to_string(i);
      list.push_back({{"AOS_PACKAGE", "com.game" + std::to_string(i)}, {"IMG_URL", server.url("/img/") + name}});
      // A name that SafeName refuses becomes x, so the test's own write stays in the server's
      // folder.
      server.WriteFile("img/" + IconCache::SafeName(name + ".png").value_or("x"), pngBytes);
    }
    category["PACKAGE"] = list;
    server.WriteFile("cat.json", category.dump());
    // Two lookups: the app id leads to a category name, and that name to the address of the
    // category file.
    server.WriteFile("index.json", nlohmann::json{{"APPS", {{"holmtrace", "racing"}}},
                                                  {"CATEGORYS", {{"racing", server.url("/cat.json")}}}}
                                       .dump());
  }
  MoreManager* Fetch() {
    MoreManager* more = MoreManager::Instance();
    AdaptManager::Instance();  // hands web answers to the main loop
    more->MORE_MAIN_URL = server.url("/index.json");
    more->NativeMoreSet("AOS_PACKAGE|png|kr|holmtrace|desktop|0|0");
    // At 5 ms a round, 400 rounds give the download at least two seconds before the manager is
    // returned unfinished.
    for (int i = 0; i < 400 && !more->m_bDownloadDone; ++i) {
      engine.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return more;
  }

  test::NginxServer server;
  std::string pngBytes;
};

TEST_F(Catalogue, TwelveGamesMakeTheScreenOfferable) {
  // One more than the catalogue hands out: 13 are listed and 12 come back.
  Publish(13);
  MoreManager* more = Fetch();
  ASSERT_TRUE(more->m_bDownloadDone);
  // Nothing happens between these two calls, yet the answer changes, so asking has an effect and
  // the order matters.
  EXPECT_FALSE(more->isMoreViewOk());  // rate 0 at start
  EXPECT_TRUE(more->isMoreViewOk());   // the lobby's button opens it
  std::vector<IconInfo> icons;
  MoreEtcImgInfo etc;
  more->getIconlist(icons, etc);
  ASSERT_EQ(icons.size(), 12u);
  for (const IconInfo& icon : icons)
    EXPECT_EQ(std::filesystem::path(icon.strImgfile).parent_path(), dataDir() / MoreManager::kCacheFolder);
  EXPECT_TRUE(std::filesystem::exists(etc.strXbtnfile));
}

TEST_F(Catalogue, ElevenGamesNeverComplete) {
  Publish(11);
  EXPECT_FALSE(Fetch()->m_bDownloadDone);
}

// A name that would climb out of the cache is refused: that game's icon is never stored, so the
// catalogue stays incomplete.
TEST_F(Catalogue, AHostileFileNameIsNeverWritten) {
  // %2F is an encoded slash, so decoded the name reads ../../evil and, from a folder directly in
  // the data directory, would land beside that directory. The other eleven games are in order, one
  // short of the twelve needed.
  Publish(12, "..%2F..%2Fevil");
  EXPECT_FALSE(Fetch()->m_bDownloadDone);
  EXPECT_FALSE(std::filesystem::exists(dataDir().parent_path() / "evil.png"));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir()))
    EXPECT_EQ(entry.path().filename().string().find("evil"), std::string::npos) << entry.path();
}

TEST_F(Catalogue, AServerThatIsDownLeavesItNotDone) {
  Publish(12);
  server.Stop();
  EXPECT_FALSE(Fetch()->m_bDownloadDone);
}

// The native side's request is checked field by field: a malformed one starts nothing.
class CatalogueRequest : public ShellTest {};

TEST_F(CatalogueRequest, AMalformedOneStartsNoDownload) {
  MoreManager* more = MoreManager::Instance();
  // Each request spoils one thing in the valid one used by Fetch: a sixth or seventh field that is
  // not a number, a missing field, another platform key, another picture type, an empty app id, or
  // a ten-digit number.
  for (const char* request : {"AOS_PACKAGE|png|kr|holmtrace|desktop|-|0", "AOS_PACKAGE|png|kr|holmtrace|desktop|0|-",
                              "AOS_PACKAGE|png|kr|holmtrace|desktop|0", "WIN_APPID|png|kr|holmtrace|desktop|0|0",
                              "AOS_PACKAGE|gif|kr|holmtrace|desktop|0|0", "AOS_PACKAGE|png|kr||desktop|0|0",
                              "AOS_PACKAGE|png|kr|holmtrace|desktop|1234567890|0"}) {
    more->NativeMoreSet(request);
    EXPECT_EQ(more->m_strInfo, "") << request;
  }
}

TEST(CatalogueNames, OnlySafeNamesInsideTheFolder) {
  struct Case {
    const char* url;
    std::optional<std::string> name;
  };
  // The last path segment counts, and the query is cut off, so its slashes do not matter. Two dots
  // in a row inside a name refuse it, while a leading dot, a colon and backslashes are just
  // dropped: c:\win\x.png becomes cwinx.png.
  const Case cases[] = {{"http://h/a/icon.png", "icon.png"},
                        {"http://h/a/../../x.png", "x.png"},
                        {"http://h/a/..", std::nullopt},
                        {"http://h/a/", std::nullopt},
                        {"http://h/a/b.png?x=/etc/passwd", "b.png"},
                        {"http://h/a/a..b.png", std::nullopt},
                        {"http://h/.hidden.png", "hidden.png"},
                        {"http://h/c:\\win\\x.png", "cwinx.png"}};
  for (const Case& c : cases) EXPECT_EQ(IconCache::SafeName(c.url), c.name) << c.url;
  EXPECT_LE(IconCache::SafeName("http://h/" + std::string(500, 'a') + ".png")->size(), IconCache::kMaxNameLength);
}

TEST(CatalogueCountries, FirstTwoCharactersCaseSensitive) {
  // The second argument lists the allowed countries and the third the refused ones. USA is cut to
  // US and refused; DE passes because an empty allowed list sets no limit.
  EXPECT_FALSE(MoreCatalogue::CountryAllows("kr", "KR|JP", ""));
  EXPECT_TRUE(MoreCatalogue::CountryAllows("KR", "KR|JP", ""));
  EXPECT_TRUE(MoreCatalogue::CountryAllows("", "all", "empty"));
  EXPECT_FALSE(MoreCatalogue::CountryAllows("", "KR", ""));
  EXPECT_FALSE(MoreCatalogue::CountryAllows("USA", "", "US"));
  EXPECT_TRUE(MoreCatalogue::CountryAllows("DE", "", "US"));
}

}  // namespace
