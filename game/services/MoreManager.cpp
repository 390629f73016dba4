/*
 * Keeps the list of reported packages and decides whether the more-games screen is offered.
 */
#include "game/services/MoreManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace holm {

void MoreManager::Init() { Log::Info("MoreManager: {} of the maker's games installed", m_strInstallList.size()); }

void MoreManager::NativeInstallPackage(const std::string& package) {
  if (!package.empty()) m_strInstallList.push_back(package);
}

bool MoreManager::isMoreViewOk() {
  if (!m_bFirstIconCall) return m_bDownloadDone;
  // Cleared before the tests, so even a refused first call uses up the draw.
  m_bFirstIconCall = false;
  if (m_bPushStart || !m_bDownloadDone) return false;
  // At a rate of 10, draws 1 to 10 pass.
  return m_nViewRate >= Random::Global().Range(1, 101);
}

}  // namespace holm
