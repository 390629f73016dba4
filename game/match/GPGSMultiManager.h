#pragma once
// The match manager of the app: takes the bridge's match requests, runs the match protocol on
// holmtrace-matchd (address "match.address" and port "match.port" of the settings, loopback by
// default) and hands its events back through the bridge. The first instance is kept across scenes.
#include <memory>

#include "game/data/KeptInstance.h"
#include "game/match/MatchProtocol.h"
#include "game/match/RealTimeService.h"

namespace holm {

class GPGSMultiManager : public KeptInstance<GPGSMultiManager> {
 public:
  // Makes the instance and hands the bridge its match requests.
  static void Install();

  void Update() override;
  MatchProtocol& protocol() { return *_protocol; }

 protected:
  void OnKept() override;

 private:
  std::unique_ptr<RealTimeService> _service;
  std::unique_ptr<MatchProtocol> _protocol;
};

}  // namespace holm
