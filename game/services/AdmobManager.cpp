/*
 * Decides when each kind of ad is loaded and shown, while the provider does the loading and
 * timing. initAdmob creates the provider and must run first; until then the show calls put up no
 * ad. The provider reports back through callbacks: a loaded ad updates readiness, a closed
 * interstitial or rewarded ad starts its next load, an earned reward goes out as an event, and a
 * payment is sent to analytics. Update drives the provider and the delayed ADS_READY event.
 */
#include "game/services/AdmobManager.h"

#include "engine/core/Log.h"
#include "engine/core/Options.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "game/services/AdaptManager.h"
#include "game/ui/UIManager.h"

namespace holm {

void AdmobManager::initAdmob() {
  if (_provider) return;
  const Settings& settings = Settings::Get();
  mMiddleAdmobUnitId = settings.GetString("ads.middleUnitId", "house/0000000001");
  mFullAdmobUnitId = settings.GetString("ads.fullUnitId", "house/0000000002");
  mRewardAdmobUnitId = settings.GetString("ads.rewardUnitId", "house/0000000003");
  _provider = std::make_unique<HouseAdProvider>(settings.GetFloat("ads.loadSeconds", 2.f),
                                                settings.GetFloat("ads.countdownSeconds", 5.f));
  // The listener is set before the first Load so that no report is missed. Its callbacks hold a
  // plain `this`, which works because the manager owns the provider.
  _provider->SetListener({[this](Kind kind) { OnLoaded(kind); }, [this](Kind kind) { OnClosed(kind); },
                          [this] { OnEarned(); }, [this](Kind kind) { OnPaid(kind); }});
  Log::Info("ADMOB initialize adapter : {0}, desc : {1} latency : {2} statue : {3}", HouseAdProvider::kNetwork,
            "house cards", 0, "Ready");
  mRequestCount = 0;
  mbMiddleLoaded = false;
  _provider->Load(Kind::MIDDLE);
  LoadInterstitial();
  CreateRewardAd();
}

void AdmobManager::middleOnlyView(bool isVisible) {
  if (!_provider) return;
  // Remembered so that OnLoaded can show the rectangle if its load ends later, and leaves it out
  // if it is no longer wanted by then.
  _middleWanted = isVisible;
  if (!isVisible) {
    if (ViewBase* card = _middleCard.Get()) holm::Destroy(&card->gameObject());
    if (_provider->IsShowing(Kind::MIDDLE)) _provider->Close(Kind::MIDDLE);
    return;
  }
  if (!mbMiddleLoaded && mRequestCount == 0) {
    mRequestCount = 1;
    _provider->Load(Kind::MIDDLE);
  }
  ShowMiddleCard();
}

// No banner is made in this game.
void AdmobManager::bannerOnlyView(bool) {}

void AdmobManager::fullOnlyView() {
  if (!_provider) return;
  if (IsDriving()) {
    Log::Info("AdmobManager: no interstitial over a run in play");
    return;
  }
  // A failed show asks for a fresh ad, so a later call can succeed. An interstitial already on
  // screen is left alone, and OnClosed loads the next one after it.
  if (bInterAdReady && _provider->Show(Kind::FULL))
    UIManager::Instance()->Show(kCardView, Options().Set("kind", static_cast<int>(Kind::FULL)));
  else if (!_provider->IsShowing(Kind::FULL))
    LoadInterstitial();
}

bool AdmobManager::showRewardAd() {
  isRewardReady = false;
  // The checks run left to right, so the provider is not asked to show anything during a run.
  if (!_provider || IsDriving() || !_provider->Show(Kind::REWARD)) return false;
  UIManager::Instance()->Show(kCardView, Options().Set("kind", static_cast<int>(Kind::REWARD)));
  return true;
}

bool AdmobManager::CloseCard(Kind kind) { return _provider && _provider->Close(kind); }

bool AdmobManager::IsDriving() { return UIManager::HasInstance() && UIManager::Instance()->IsTopView("GameView"); }

void AdmobManager::Update() {
  if (!_provider) return;
  _provider->Advance(Time::unscaledDeltaTime());
  if (_readyIn < 0) return;
  // Counts in scaled time, so the wait stands still while the time scale is 0, although the
  // provider above runs on. With steps of 0.25 s the 1 s wait ends on the fourth.
  _readyIn -= Time::deltaTime();
  if (_readyIn > 0) return;
  // Reset before sending, so the event goes out once per countdown and a new countdown started by
  // a receiver is kept.
  _readyIn = -1;
  AdaptManager::Instance()->Receive(RECVTYPE::ADS_READY);
}

void AdmobManager::OnLoaded(Kind kind) {
  if (kind == Kind::FULL) bInterAdReady = true;
  if (kind == Kind::REWARD) _readyIn = kReadyDelaySeconds;
  if (kind == Kind::MIDDLE && _middleWanted) ShowMiddleCard();
}

void AdmobManager::OnClosed(Kind kind) {
  if (kind == Kind::FULL) LoadInterstitial();
  if (kind == Kind::REWARD) CreateRewardAd();
}

void AdmobManager::OnEarned() {
  // Stays true until CreateRewardAd clears it, which OnClosed brings about for a rewarded card.
  bRewardDone = true;
  AdaptManager::Instance()->Receive(RECVTYPE::ADS_REWARD);
}

void AdmobManager::OnPaid(Kind kind) {
  AdaptManager::Instance()->SendFirebaseEvent("paid_ad_impression", {{"valuemicros", "0"},
                                                                     {"currency", "USD"},
                                                                     {"precision", "UNKNOWN"},
                                                                     {"adunitid", UnitId(kind)},
                                                                     {"network", HouseAdProvider::kNetwork}});
}

void AdmobManager::CreateRewardAd() {
  bRewardDone = false;
  _provider->Load(Kind::REWARD);
}

void AdmobManager::LoadInterstitial() {
  // Cleared first: if a load reported at once, clearing afterwards would wipe out the flag
  // OnLoaded had just set.
  bInterAdReady = false;
  _provider->Load(Kind::FULL);
}

// The rectangle sits in its dialog, off the view stack, so the dialog keeps the back key.
void AdmobManager::ShowMiddleCard() {
  // Reached both on request and when a load ends, so an existing card must stop a second one. The
  // view is created only after the provider agrees to show.
  if (_middleCard || !_provider->Show(Kind::MIDDLE)) return;
  _middleCard = ViewBase::Create(kMiddleView);
}

const std::string& AdmobManager::UnitId(Kind kind) const {
  switch (kind) {
    case Kind::MIDDLE:
      return mMiddleAdmobUnitId;
    case Kind::FULL:
      return mFullAdmobUnitId;
    default:
      return mRewardAdmobUnitId;
  }
}

}  // namespace holm
