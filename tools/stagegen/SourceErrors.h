#pragma once
// What is wrong with the authoring files, one line each, reported all at once so a designer can fix
// a file in one go.
#include <string>
#include <vector>

namespace holm {

class SourceErrors {
 public:
  void Add(std::string line) { _lines.push_back(std::move(line)); }
  bool empty() const { return _lines.empty(); }
  const std::vector<std::string>& lines() const { return _lines; }

 private:
  std::vector<std::string> _lines;
};

}  // namespace holm
