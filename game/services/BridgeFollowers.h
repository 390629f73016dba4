#pragma once
// The followers one screen adds to the bridge, taken out again when the screen goes: a screen of
// one scene must not be called after the next scene replaced it.
#include <functional>
#include <vector>

#include "game/services/AdaptManager.h"

namespace holm {

class BridgeFollowers {
 public:
  BridgeFollowers() = default;
  BridgeFollowers(const BridgeFollowers&) = delete;
  BridgeFollowers& operator=(const BridgeFollowers&) = delete;
  ~BridgeFollowers() { Clear(); }

  // Runs `redraw` after every answer of each kind in `types`.
  void Follow(std::initializer_list<RECVTYPE> types, const std::function<void()>& redraw);
  void Follow(RECVTYPE type, AdaptManager::Receiver follower);
  bool empty() const { return _ids.empty(); }
  void Clear();

 private:
  std::vector<AdaptManager::FollowerId> _ids;
};

}  // namespace holm
