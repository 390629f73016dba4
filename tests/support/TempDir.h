#pragma once
// A fresh folder under the system's temporary directory, removed with everything in it.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace holm::test {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "holm-test-XXXXXX").string();
    if (mkdtemp(pattern.data())) _path = pattern;
  }
  ~TempDir() {
    std::error_code error;
    if (!_path.empty()) std::filesystem::remove_all(_path, error);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return _path; }
  // Removes everything in it, for a fixture whose set-up runs again for each row of a table.
  void Empty() const {
    std::error_code error;
    if (_path.empty()) return;
    for (const auto& entry : std::filesystem::directory_iterator(_path, error))
      std::filesystem::remove_all(entry.path(), error);
  }

 private:
  std::filesystem::path _path;
};

}  // namespace holm::test
