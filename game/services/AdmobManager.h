#pragma once
// Advertising: the medium rectangle inside dialogs, interstitials between scenes and rewarded
// videos. No ad provider is configured in this build, so the provider never starts, no ad object
// exists, every show and hide request does nothing and a rewarded ad is never ready.
#include "game/data/KeptInstance.h"

namespace holm {

class AdmobManager : public KeptInstance<AdmobManager> {
 public:
  // Once at start-up.
  void initAdmob();
  void middleOnlyView(bool isVisible);
  void bannerOnlyView(bool isVisible);
  void fullOnlyView();
  // True when a rewarded ad was shown.
  bool showRewardAd();

  int mRequestCount = 0;
  bool mbMiddleLoaded = false;
  bool bInterAdReady = false;
  bool bRewardDone = false;
  bool isRewardReady = false;
};

}  // namespace holm
