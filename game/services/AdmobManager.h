#pragma once
// Advertising: the medium rectangle inside dialogs, interstitials between scenes and rewarded
// videos, served by our own house-ad provider. Readiness and rewards reach the game through the
// bridge's dispatch; no card is ever put over a car being driven.
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/data/KeptInstance.h"
#include "game/services/HouseAdProvider.h"
#include "game/ui/ViewBase.h"

namespace holm {

class AdmobManager : public KeptInstance<AdmobManager> {
 public:
  using Kind = HouseAdProvider::Kind;
  static constexpr const char* kCardView = "HouseAdCard";
  static constexpr const char* kMiddleView = "HouseAdMiddle";
  static constexpr float kReadyDelaySeconds = 1.f;

  // Once at start-up: the provider starts and the three ads begin to load.
  void initAdmob();
  void middleOnlyView(bool isVisible);
  void bannerOnlyView(bool isVisible);
  void fullOnlyView();
  // True when a rewarded ad was shown.
  bool showRewardAd();

  // The shown card's player closed it (the card's close button or the back key).
  bool CloseCard(Kind kind);
  // Null before initAdmob.
  const HouseAdProvider* provider() const { return _provider.get(); }
  // A run in play is the top view.
  static bool IsDriving();

  void Update() override;

  int mRequestCount = 0;
  bool mbMiddleLoaded = false;
  bool bInterAdReady = false;
  bool bRewardDone = false;
  bool isRewardReady = false;
  std::string mMiddleAdmobUnitId, mFullAdmobUnitId, mRewardAdmobUnitId;

 private:
  void OnLoaded(Kind kind);
  void OnClosed(Kind kind);
  void OnEarned();
  void OnPaid(Kind kind);
  void CreateRewardAd();
  void LoadInterstitial();
  void ShowMiddleCard();
  const std::string& UnitId(Kind kind) const;

  std::unique_ptr<HouseAdProvider> _provider;
  bool _middleWanted = false;
  Handle<ViewBase> _middleCard;
  // Scaled seconds until ADS_READY is sent; below zero when none is due.
  float _readyIn = -1;
};

}  // namespace holm
