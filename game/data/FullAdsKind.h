#pragma once
// The interstitial kinds a scene change counts points for; the number indexes adsFullAddPointList.
namespace holm {

enum class FullAdsKind : int { None = -1, EarlyStage = 0, LaterStage = 1, Challenge = 2 };

}  // namespace holm
