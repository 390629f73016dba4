#include "game/services/BridgeFollowers.h"

namespace holm {

void BridgeFollowers::Follow(std::initializer_list<RECVTYPE> types, const std::function<void()>& redraw) {
  for (RECVTYPE type : types) Follow(type, [redraw](int, const std::vector<std::string>&) { redraw(); });
}

void BridgeFollowers::Follow(RECVTYPE type, AdaptManager::Receiver follower) {
  _ids.push_back(AdaptManager::Instance()->AddFollower(type, std::move(follower)));
}

void BridgeFollowers::Clear() {
  // At the end of the app the bridge may be gone before the screens.
  if (AdaptManager::HasInstance())
    for (AdaptManager::FollowerId id : _ids) AdaptManager::Instance()->RemoveFollower(id);
  _ids.clear();
}

}  // namespace holm
