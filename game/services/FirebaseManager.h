#pragma once
// Analytics: each event is one JSON line in "analytics.jsonl" of the data directory, its
// parameters in the order given; the same line is posted to the endpoint "analytics.url" of the
// settings when one is set.
#include <string>
#include <utility>
#include <vector>

#include "game/data/KeptInstance.h"

namespace holm {

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

class FirebaseManager : public KeptInstance<FirebaseManager> {
 public:
  static constexpr const char* kEventFile = "analytics.jsonl";

  // False (with a log line) when the line could not be written.
  bool SendEvent(const std::string& eventName, const AnalyticsParameters& pairs);

 private:
  static void Post(const std::string& line);
};

}  // namespace holm
