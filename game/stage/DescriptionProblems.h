#pragma once
// The problems found in one stage description, one log line each, so a broken description says
// what is wrong with it and a hostile one cannot flood the log.
#include <string>

namespace holm {

class DescriptionProblems {
 public:
  static constexpr int kMaxLogged = 32;

  explicit DescriptionProblems(std::string source) : _source(std::move(source)) {}

  // "<source>: <where>: <what>"
  void Report(const std::string& where, const std::string& what);
  int count() const { return _count; }
  const std::string& source() const { return _source; }

 private:
  std::string _source;
  int _count = 0;
};

}  // namespace holm
