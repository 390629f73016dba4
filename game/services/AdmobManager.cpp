#include "game/services/AdmobManager.h"

#include "engine/core/Log.h"

namespace holm {

void AdmobManager::initAdmob() { Log::Info("AdmobManager: no ad provider is configured; no ads are loaded"); }

// Without a started provider there is no medium rectangle, banner or interstitial to show or hide.
void AdmobManager::middleOnlyView(bool) {}
void AdmobManager::bannerOnlyView(bool) {}
void AdmobManager::fullOnlyView() {}

bool AdmobManager::showRewardAd() {
  isRewardReady = false;
  return false;
}

}  // namespace holm
