/*
 * Checks the tool that mints reward codes against the game code that redeems them. The tool reads
 * its key from settings.json in the data folder, so a test writes that file first, mints through
 * the command-line arguments and gives the codes to RewardCodes.
 */
#include "tools/rewardcode/RewardCodeMint.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/services/RewardCodes.h"
#include "tests/support/TempDir.h"

namespace holm {
namespace {

class RewardCodeMintTest : public ::testing::Test {
 protected:
  // The key goes into the JSON text unescaped, so it must not contain quotes or backslashes.
  void WriteKey(const std::string& key) {
    std::ofstream(data.path() / "settings.json") << R"({"rewards": {"codeKey": ")" << key << R"("}})";
  }
  RewardCodeMint::Result Mint(std::vector<std::string> args) {
    // Every run is pointed at the test's own folder, ahead of the arguments under test.
    args.insert(args.begin(), {"--data-dir", data.path().string()});
    return RewardCodeMint::Run(args);
  }

  test::TempDir data;
};

TEST_F(RewardCodeMintTest, MintedCodesPayOnceUnderTheGamesKeyAndNotUnderAnother) {
  WriteKey("k3y-of-this-install");
  const RewardCodeMint::Result minted = Mint({"--gold", "300", "SPRING01", "spring02"});
  ASSERT_EQ(minted.error, "");
  ASSERT_EQ(minted.codes.size(), 2u);
  EXPECT_EQ(minted.codes[0].find("k3y"), std::string::npos) << "the key is not in the code";
  RewardCodes game("k3y-of-this-install", data.path() / "used.json");
  EXPECT_EQ(game.Redeem(minted.codes[0], "user-a"), 300);
  EXPECT_EQ(game.Redeem(minted.codes[0], "user-a"), 0) << "once per user code";
  EXPECT_EQ(game.Redeem(minted.codes[1], "user-a"), 300);
  // A separate file of used codes and another user make sure that the 0 comes from the different
  // key, not from the earlier redemption.
  RewardCodes other("another-key", data.path() / "used-other.json");
  EXPECT_EQ(other.Redeem(minted.codes[0], "user-b"), 0);
}

TEST_F(RewardCodeMintTest, RefusesWhatCannotBecomeAValidCode) {
  struct Case {
    const char* name;
    bool writeKey;
    std::vector<std::string> args;
  };
  // Each row has a single fault, such as gold one above the cap, so a refusal can be traced to it.
  const Case cases[] = {
      {"no key in the settings", false, {"--gold", "300", "SPRING01"}},
      {"no serial", true, {"--gold", "300"}},
      {"gold not a number", true, {"--gold", "3x", "SPRING01"}},
      {"gold above the cap", true, {"--gold", std::to_string(RewardCodes::kMaxGold + 1), "SPRING01"}},
      {"serial with a separator", true, {"--gold", "300", "SPR-NG01"}},
      {"unknown option", true, {"--gold", "300", "--key", "x", "SPRING01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the key left by the previous case, or the case without a key would depend on the
    // order of the rows.
    std::filesystem::remove(data.path() / "settings.json");
    if (c.writeKey) WriteKey("k");
    const RewardCodeMint::Result result = Mint(c.args);
    EXPECT_NE(result.error, "");
    EXPECT_TRUE(result.codes.empty());
  }
}

}  // namespace
}  // namespace holm
