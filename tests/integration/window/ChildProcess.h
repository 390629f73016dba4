#pragma once
// A program started for a test, killed and reaped if the test ends before it does.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace holm {

class ChildProcess {
 public:
  using Environment = std::map<std::string, std::string>;

  // `arguments[0]` is looked up in PATH; `environment` is added to the test's own. Output (stdout and
  // stderr) goes to `output`, or nowhere when it is empty. Null when the program cannot be started.
  static std::optional<ChildProcess> Start(const std::vector<std::string>& arguments, const Environment& environment,
                                           const std::filesystem::path& output = {});
  // Runs a short command to its end: its exit code, or -1 when it did not start or end within `timeout`.
  static int Run(const std::vector<std::string>& arguments, const Environment& environment,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // The full path of `program` in PATH; empty when it is not installed.
  static std::filesystem::path FindInPath(const std::string& program);

  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&&) = delete;
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();

  pid_t pid() const { return _pid; }
  // The exit code once the program has ended (128 + signal when a signal ended it); nullopt while it
  // is still running after `timeout`.
  std::optional<int> Wait(std::chrono::milliseconds timeout);

 private:
  explicit ChildProcess(pid_t pid) : _pid(pid) {}

  pid_t _pid;
  std::optional<int> _exitCode;
};

}  // namespace holm
