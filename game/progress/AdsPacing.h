#pragma once
// How often interstitials come: each scene change of a kind adds its points, and an interstitial is
// due once the points reach the show mark, which starts them over.
namespace holm {

class AdsPacing {
 public:
  // Adds the points of `pointType` (an index of adsFullAddPointList; others add nothing) to `points`;
  // true, with `points` back at 0, when an interstitial is due.
  static bool CountSceneChange(int& points, int pointType);
};

}  // namespace holm
