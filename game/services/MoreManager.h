#pragma once
// Cross-promotion: whether the more-games screen may be offered. The catalogue that makes it
// offerable is fetched when the native side asks for it; until then nothing is downloaded and the
// screen is not offered.
#include <string>
#include <vector>

#include "game/data/KeptInstance.h"

namespace holm {

class MoreManager : public KeptInstance<MoreManager> {
 public:
  // At start-up. A desktop has no package list to read the maker's installed games from; the
  // native side reports them one by one (NativeInstallPackage).
  void Init();
  void NativeInstallPackage(const std::string& package);
  // The first call after creation answers by the download and the view rate, every later call
  // whether the download is done.
  bool isMoreViewOk();

  int m_nViewRate = 10;  // percent
  bool m_bDownloadDone = false;
  bool m_bFirstIconCall = true;
  bool m_bPushStart = false;
  std::vector<std::string> m_strInstallList;
};

}  // namespace holm
