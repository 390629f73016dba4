/*
 * Prints the minted codes one per line on stdout; on an error only the message, on stderr, with
 * exit code 2.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/rewardcode/RewardCodeMint.h"

int main(int argc, char** argv) {
  const holm::RewardCodeMint::Result result =
      holm::RewardCodeMint::Run(std::vector<std::string>(argv + 1, argv + argc));
  if (!result.error.empty()) {
    std::cerr << result.error << "\n";
    return 2;
  }
  for (const std::string& code : result.codes) std::cout << code << "\n";
  return 0;
}
