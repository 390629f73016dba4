#include "game/services/FirebaseManager.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Settings.h"
#include "game/services/HttpClient.h"

namespace holm {

bool FirebaseManager::SendEvent(const std::string& eventName, const AnalyticsParameters& pairs) {
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  for (const auto& [name, value] : pairs) parameters[name] = value;
  const nlohmann::ordered_json line = {{"event", eventName}, {"parameters", parameters}};
  const auto file = DataDirectory::Path() / kEventFile;
  std::ofstream out(file, std::ios::binary | std::ios::app);
  // Texts from outside may hold invalid UTF-8; they are written with replacement characters.
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  out << text << '\n';
  // The line reaches the file only when the stream is closed, and so does a failure to write it.
  out.close();
  Post(text);
  if (!out) {
    Log::Warn("FirebaseManager: the event {} could not be written to {}", eventName, file.string());
    return false;
  }
  return true;
}

void FirebaseManager::Post(const std::string& line) {
  const std::string url = Settings::Get().GetString("analytics.url");
  if (url.empty()) return;
  HttpRequest request{.method = "POST", .url = url, .body = line, .timeoutMs = 10000, .maxBytes = 4096};
  request.headers = {"Content-Type: application/json"};
  HttpClient::Shared().Send(std::move(request), [](const HttpResponse& response) {
    if (!response.Succeeded()) Log::Info("FirebaseManager: an event was not posted ({})", response.status);
  });
}

}  // namespace holm
