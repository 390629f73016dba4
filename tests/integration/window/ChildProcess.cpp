/*
 * Starts a program with fork and execv, polls for its end and kills it if its owner goes away
 * first. Start resolves the program before forking, so one not found in PATH gives nullopt, while
 * a failing execv shows only later, as exit code 127 from Wait. A stored exit code means the child
 * is already reaped, and a moved-from object has pid 0; in both cases the destructor must not
 * signal the pid.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <thread>

namespace holm {

std::filesystem::path ChildProcess::FindInPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / program;
    if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

std::optional<ChildProcess> ChildProcess::Start(const std::vector<std::string>& arguments,
                                                const Environment& environment, const std::filesystem::path& output) {
  if (arguments.empty()) return std::nullopt;
  const std::filesystem::path program =
      arguments[0].find('/') != std::string::npos ? std::filesystem::path(arguments[0]) : FindInPath(arguments[0]);
  if (program.empty()) return std::nullopt;
  std::vector<char*> argv;
  // The pointers borrow the caller's strings, which outlive their use here.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    // Set in the child only, so the test's own environment stays unchanged. Names already present
    // are overwritten.
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    const int out = open(output.empty() ? "/dev/null" : output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int in = open("/dev/null", O_RDONLY);
    if (out >= 0) {
      dup2(out, STDOUT_FILENO);
      dup2(out, STDERR_FILENO);
    }
    if (in >= 0) dup2(in, STDIN_FILENO);
    execv(program.c_str(), argv.data());
    // Reached only if execv failed. _exit skips the exit handlers and stdio buffers copied from
    // the test process.
    _exit(127);
  }
  return ChildProcess(pid);
}

int ChildProcess::Run(const std::vector<std::string>& arguments, const Environment& environment,
                      std::chrono::milliseconds timeout) {
  std::optional<ChildProcess> child = Start(arguments, environment);
  if (!child) return -1;
  // On a timeout the result is -1 and leaving the function destroys child, which kills the
  // program.
  return child->Wait(timeout).value_or(-1);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept : _pid(other._pid), _exitCode(other._exitCode) {
  other._pid = 0;
}

ChildProcess::~ChildProcess() {
  if (_pid <= 0 || _exitCode) return;
  kill(_pid, SIGKILL);
  // Reaps the killed child, which would otherwise stay a zombie.
  waitpid(_pid, nullptr, 0);
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
  if (_exitCode || _pid <= 0) return _exitCode;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(_pid, &status, WNOHANG);
    if (done == _pid) {
      // A child ended by SIGKILL (9) gives 137.
      _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return _exitCode;
    }
    // Checked after waitpid, so even a zero timeout looks once.
    if (done < 0 || std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace holm
