#pragma once
// A real holmtrace-matchd on a free loopback UDP port, in its own process group, its output in a
// log file of a temporary folder. Killed with its group when this goes away, even when a test fails.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/FreeLoopbackPort.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace holm::test {

class MatchdProcess {
 public:
  static std::string Binary() { return std::string(HOLM_BINARY_DIR) + "/server/holmtrace-matchd"; }

  explicit MatchdProcess(std::vector<std::string> extraArgs = {}) {
    _port = FreeLoopbackPort(SOCK_DGRAM);
    std::vector<std::string> args{Binary(), "--port", std::to_string(_port)};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string log = logPath();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    if (posix_spawn(&_pid, argv[0], &files, &attributes, argv.data(), environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (_pid > 0 && !WaitForLog("listening on")) Kill();
  }
  ~MatchdProcess() { Kill(); }
  MatchdProcess(const MatchdProcess&) = delete;
  MatchdProcess& operator=(const MatchdProcess&) = delete;

  bool running() const { return _pid > 0; }
  uint16_t port() const { return _port; }
  std::string logPath() const { return (_dir.path() / "matchd.log").string(); }
  std::string Log() const {
    std::ifstream in(logPath());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Waits up to `seconds` for `text` to show in the log.
  bool WaitForLog(const std::string& text, double seconds = 5) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      if (Log().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  // SIGTERM, then the exit status once it has ended (-1 when it had to be killed).
  int Terminate(double seconds = 5) {
    if (_pid <= 0) return -1;
    kill(_pid, SIGTERM);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
      if (waitpid(_pid, &status, WNOHANG) == _pid) {
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Kill();
    return -1;
  }
  // CPU seconds the process has used so far (user + system), from /proc.
  double CpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(_pid) + "/stat");
    std::string field;
    std::vector<std::string> fields;
    while (stat >> field) fields.push_back(field);
    if (fields.size() < 15) return 0;
    return (std::stod(fields[13]) + std::stod(fields[14])) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  // Resident memory in kB, from /proc.
  long ResidentKb() const {
    std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
  }

 private:
  void Kill() {
    if (_pid <= 0) return;
    kill(-_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
    _pid = -1;
  }

  TempDir _dir;
  pid_t _pid = -1;
  uint16_t _port = 0;
};

}  // namespace holm::test
