#include "game/services/FirebaseManager.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"

namespace holm {

bool FirebaseManager::SendEvent(const std::string& eventName, const AnalyticsParameters& pairs) {
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  for (const auto& [name, value] : pairs) parameters[name] = value;
  const nlohmann::ordered_json line = {{"event", eventName}, {"parameters", parameters}};
  const auto file = DataDirectory::Path() / kEventFile;
  std::ofstream out(file, std::ios::binary | std::ios::app);
  // Texts from outside may hold invalid UTF-8; they are written with replacement characters.
  out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  // The line reaches the file only when the stream is closed, and so does a failure to write it.
  out.close();
  if (!out) {
    Log::Warn("FirebaseManager: the event {} could not be written to {}", eventName, file.string());
    return false;
  }
  return true;
}

}  // namespace holm
