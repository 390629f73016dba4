/*
 * Settles at start-up whether the consent screen is due, and stores the outcome. Init saves the
 * network country and derives the flags that checkGdprOn reads, so it has to run first.
 * checkGdprOn then decides at once from the country or hands the question to checkIp, whose result
 * comes later through OnIpAnswer or through the timer in Update. In that case a yes shows only as
 * isGdprPopOn turning true.
 */
#include "game/services/GdprManager.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "game/services/HttpClient.h"

namespace holm {

namespace {

void Store(const char* key, int value) {
  Preferences::Get().SetInt(key, value);
  Preferences::Get().Save();
}

}  // namespace

bool GdprManager::Init() {
  isEu = isNoCountryCode = isGDPROptionBtnOn = isGdprPopOn = false;
  isGdprIpChecking = isGdprIpCheckTimerEnd = false;
  fGdprCheckIpDt = 0;
  const std::string country = networkCountrySource ? networkCountrySource() : std::string();
  // Must come before IsEuCountry below, which reads the country back from the preferences and
  // would otherwise judge the one stored by an earlier run.
  setCountry(country);
  isGDPROptionBtnOn = getGdprAgree() == 1;
  isEu = IsEuCountry();
  isNoCountryCode = country.empty() || country == "null";
  isGdprPopOn = false;
  return true;
}

bool GdprManager::checkGdprOn() {
  // A stored 0 means that the question was settled by consent or by a "not EU" result; with
  // nothing stored the getter gives 1, so a first run goes on.
  if (getGdprCheckOn() == 0) return false;
  const std::string server = Settings::Get().GetString("consent.checkIpUrl");
  if (isNoCountryCode && !server.empty()) {
    checkIp(server);
    // False here means "not known yet", not "no".
    return false;
  }
  if (!isNoCountryCode && isEu) {
    isGDPROptionBtnOn = true;
    isGdprPopOn = true;
    return true;
  }
  setNoEu();
  return false;
}

void GdprManager::checkIp(const std::string& str_url) {
  isGdprIpChecking = true;
  isGdprIpCheckTimerEnd = false;
  fGdprCheckIpDt = 0;
  // Numbering the checks lets the completion recognise an answer to an older one: if check 1
  // answers after check 2 began, 1 != 2 and it is dropped. It is also dropped once Update has
  // timed the check out.
  const int check = ++_checkNumber;
  Handle<GdprManager> self(this);
  HttpRequest request{.url = str_url, .timeoutMs = static_cast<long>(GDPR_CHECKIP_ENDTIME * 1000), .maxBytes = 1024};
  HttpClient::Shared().Send(std::move(request), [self, check](const HttpResponse& response) {
    GdprManager* manager = self.Get();
    if (!manager || check != manager->_checkNumber || !manager->isGdprIpChecking) return;
    manager->OnIpAnswer(response.Succeeded() && !response.body.empty() && response.body.front() == 'Y');
  });
}

void GdprManager::OnIpAnswer(bool inEu) {
  isGdprIpChecking = false;
  if (!inEu) return setNoEu();
  isGDPROptionBtnOn = true;
  isGdprPopOn = true;
}

void GdprManager::Update() {
  if (!isGdprIpChecking) return;
  fGdprCheckIpDt += Time::unscaledDeltaTime();
  if (fGdprCheckIpDt < GDPR_CHECKIP_ENDTIME) return;
  isGdprIpChecking = false;
  isGdprIpCheckTimerEnd = true;
  setNoEu();
}

// Compares just the first two characters, upper-cased, so "de" matches "DE"; a shorter country,
// such as the empty one, is never a match.
bool GdprManager::IsEuCountry() const {
  const std::string country = getCountry();
  if (country.size() < 2) return false;
  const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(country[0])));
  const char second = static_cast<char>(std::toupper(static_cast<unsigned char>(country[1])));
  for (const char* code : eu_country)
    if (code[0] == first && code[1] == second) return true;
  return false;
}

std::string GdprManager::getCountry() const { return Preferences::Get().GetString(kCountryKey); }

void GdprManager::setCountry(const std::string& value) {
  Preferences::Get().SetString(kCountryKey, value);
  Preferences::Get().Save();
}

int GdprManager::getGdprAgree() const { return Preferences::Get().GetInt(kAgreeKey, 0); }
void GdprManager::setGdprAgree(int val) { Store(kAgreeKey, val); }
int GdprManager::getGdprCheckOn() const { return Preferences::Get().GetInt(kCheckOnKey, 1); }
void GdprManager::setGdprCheckOn(int val) { Store(kCheckOnKey, val); }

void GdprManager::setAgree() {
  setGdprAgree(1);
  setGdprCheckOn(0);
  isGDPROptionBtnOn = true;
}

// Leaves check-on at 1, unlike setAgree and setNoEu, so the next checkGdprOn asks again.
void GdprManager::setDisAgree() {
  setGdprAgree(0);
  setGdprCheckOn(1);
  isGDPROptionBtnOn = false;
}

void GdprManager::setNoEu() {
  setGdprAgree(0);
  setGdprCheckOn(0);
  isGDPROptionBtnOn = false;
}

void GdprManager::goDetailView() { gdpr_openUrl(Settings::Get().GetString("consent.detailsUrl")); }

bool GdprManager::gdpr_openUrl(const std::string& url) {
  if (url.empty()) {
    Log::Info("GdprManager: no address is set for this page");
    return false;
  }
  if (UrlOpener::Open(url)) return true;
  Log::Warn("GdprManager: the page could not be opened");
  return false;
}

}  // namespace holm
