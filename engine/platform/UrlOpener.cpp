/*
 * Validates a link and starts an external program with it. Open calls IsAllowed first, then spawns
 * the program and leaves the child's exit to a detached thread. The program name is shared state
 * that SetProgram replaces for later calls.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

extern char** environ;

namespace holm {

namespace {

constexpr size_t kMaxUrlLength = 4096;

std::string& Program() {
  static std::string program = "xdg-open";
  return program;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  // std::tolower is undefined for negative values, hence the casts to unsigned char.
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

bool HasHost(const std::string& url, size_t schemeLength) {
  return url.size() > schemeLength && url[schemeLength] != '/' && url[schemeLength] != '?' && url[schemeLength] != '#';
}

}  // namespace

bool UrlOpener::IsAllowed(const std::string& url) {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  // This rejects spaces, control characters and DEL. Bytes from 0x80 up fail one of the two
  // comparisons whether char is signed or not.
  if (!std::all_of(url.begin(), url.end(), [](char c) { return c > 0x20 && c < 0x7f; })) return false;
  if (StartsWithNoCase(url, "https://")) return HasHost(url, 8);
  if (StartsWithNoCase(url, "http://")) return HasHost(url, 7);
  return StartsWithNoCase(url, "mailto:") && url.size() > 7;
}

bool UrlOpener::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    Log::Warn("Open URL refused: only http, https and mailto links are opened");
    return false;
  }
  std::string program = Program();
  std::string argument = url;
  // argv needs writable, null-terminated strings, so it points into the local copies above, which
  // outlive the spawn call.
  std::vector<char*> argv{program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so the message is built from that and not from
  // errno.
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    Log::Warn("Open URL: cannot start {}: {}", program, std::strerror(error));
    return false;
  }
  // Reap the opener when it ends so it does not linger as a zombie.
  std::thread([pid] {
    // A signal can interrupt the wait before the child has ended; only then is it repeated.
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

void UrlOpener::SetProgram(const std::string& program) { Program() = program; }

}  // namespace holm
