#pragma once
#include <fstream>
#include <sstream>
#include <string>

namespace holm::test {

// Whole text of a file under the source tree, e.g. "tests/fixtures/data/stage_table_five.json".
inline std::string SourceText(const std::string& relative) {
  std::ifstream in(std::string(HOLM_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace holm::test
