#pragma once
// The command line of holm_rewardcode: --data-dir DIR (whose settings.json holds the key),
// --gold N, then one or more serials; one code per serial, in order. The key is never printed.
#include <string>
#include <vector>

namespace holm {

class RewardCodeMint {
 public:
  struct Result {
    std::vector<std::string> codes;
    // Empty on success.
    std::string error;
  };

  static Result Run(const std::vector<std::string>& args);
  static constexpr const char* kUsage = "usage: holm_rewardcode --data-dir DIR --gold N SERIAL...";

 private:
  static Result Fail(const std::string& error) { return {{}, error}; }
};

}  // namespace holm
