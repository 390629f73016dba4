#pragma once
// Plain-text log lines on spdlog. Tests capture them with LogCapture.
#include <spdlog/spdlog.h>

#include <mutex>
#include <string>
#include <vector>

namespace holm {

class Log {
 public:
  template <typename... Args>
  static void Info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    Logger().info(fmt, std::forward<Args>(args)...);
  }
  template <typename... Args>
  static void Warn(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    Logger().warn(fmt, std::forward<Args>(args)...);
  }
  template <typename... Args>
  static void Error(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    Logger().error(fmt, std::forward<Args>(args)...);
  }
  static void Info(const std::string& line) { Logger().info("{}", line); }
  static void Warn(const std::string& line) { Logger().warn("{}", line); }
  static void Error(const std::string& line) { Logger().error("{}", line); }

  // Logs `line` only the first time `key` is seen, so a fault hit every frame prints once.
  static void Once(const std::string& key, const std::string& line);
  static void ResetOnce();

  static spdlog::logger& Logger();
  // Quiets the console (tests keep their own capture).
  static void SetConsoleLevel(spdlog::level::level_enum level);
};

// Collects every log line written while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines() const;
  bool Contains(const std::string& fragment) const;
  int Count(const std::string& fragment) const;
  void Clear();

 private:
  struct Sink;
  std::shared_ptr<Sink> _sink;
};

}  // namespace holm
