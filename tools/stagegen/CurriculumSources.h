#pragma once
// The designer run as a whole: the design file read, the road pieces measured in a headless game,
// and every designed authoring file's text by its name ("11", "challenge", "M07").
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ParamReader.h"

namespace holm {

class CurriculumSources {
 public:
  static std::optional<std::map<std::string, std::string>> Design(const std::filesystem::path& designFile,
                                                                  const std::vector<std::filesystem::path>& roots,
                                                                  SourceErrors& errors);
  // Writes them into `sources` as <name>.json; false when the design failed.
  static bool Write(const std::filesystem::path& designFile, const std::vector<std::filesystem::path>& roots,
                    const std::filesystem::path& sources, SourceErrors& errors);
};

}  // namespace holm
