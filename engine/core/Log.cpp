/*
 * Owns the one logger behind every log call, the set of keys already reported by Once, and the
 * capture sinks. The logger starts with a console sink; each LogCapture adds its own sink behind
 * it and removes it when destroyed, so one line reaches the console and all live captures.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <unordered_set>

namespace holm {

namespace {
std::mutex g_onceMutex;
// Built on first use, so it is ready even for a call made during static initialisation.
std::unordered_set<std::string>& OnceKeys() {
  static std::unordered_set<std::string> keys;
  return keys;
}
}  // namespace

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
  std::vector<std::string> lines;
  // Lines and Clear read and change the list from outside the logging call, where the base sink's
  // own mutex is not held.
  std::mutex linesMutex;

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    std::lock_guard<std::mutex> lock(linesMutex);
    // Stores the bare message, without time or level, and copies it because the view is not kept
    // alive after the call.
    lines.emplace_back(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}
};

spdlog::logger& Log::Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto l = std::make_shared<spdlog::logger>("holmtrace", console);
    l->set_pattern("[%H:%M:%S.%e] %^%l%$ %v");
    l->set_level(spdlog::level::trace);
    return l;
  }();
  return *logger;
}

void Log::SetConsoleLevel(spdlog::level::level_enum level) {
  auto& sinks = Logger().sinks();
  // The console was added first, so it is the front sink; captures keep getting every level.
  if (!sinks.empty()) sinks.front()->set_level(level);
}

void Log::Once(const std::string& key, const std::string& line) {
  {
    std::lock_guard<std::mutex> lock(g_onceMutex);
    // insert reports false for a known key. The lock ends with this block, so the line is written
    // without holding it.
    if (!OnceKeys().insert(key).second) return;
  }
  Warn(line);
}

void Log::ResetOnce() {
  std::lock_guard<std::mutex> lock(g_onceMutex);
  OnceKeys().clear();
}

LogCapture::LogCapture() : _sink(std::make_shared<Sink>()) { Log::Logger().sinks().push_back(_sink); }

LogCapture::~LogCapture() {
  auto& sinks = Log::Logger().sinks();
  // Removes by identity, so overlapping captures may end in any order.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), _sink), sinks.end());
}

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard<std::mutex> lock(_sink->linesMutex);
  return _sink->lines;
}

bool LogCapture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(const std::string& fragment) const {
  int n = 0;
  for (const auto& line : Lines())
    if (line.find(fragment) != std::string::npos) ++n;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard<std::mutex> lock(_sink->linesMutex);
  _sink->lines.clear();
}

}  // namespace holm
