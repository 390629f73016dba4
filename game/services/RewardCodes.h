#pragma once
// Reward codes checked offline: "HT-<gold>-<serial>-<signature>", the signature an HMAC-SHA256 of
// the rest under a key from the settings (none built in: without a key no code is valid). A code
// pays once per user code; the serials each user code used are kept in the data directory.
#include <filesystem>
#include <string>

namespace holm {

class RewardCodes {
 public:
  static constexpr int kMaxGold = 100000;
  static constexpr size_t kMaxCodeLength = 80;

  RewardCodes(std::string key, std::filesystem::path usedFile);

  // The gold of a valid code that `userCode` has not used, then marked used; 0 for any other code.
  int Redeem(const std::string& code, const std::string& userCode);
  // The code for `gold` and `serial` (4 to 24 letters and digits) under `key`; empty when either is out of range.
  static std::string Make(const std::string& key, int gold, const std::string& serial);

 private:
  static std::string Signature(const std::string& key, const std::string& body);
  bool MarkUsed(const std::string& userCode, const std::string& serial);

  std::string _key;
  std::filesystem::path _usedFile;
};

}  // namespace holm
