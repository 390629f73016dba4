#pragma once
// EU consent: whether the player's network country asks for it, and the stored answer. The stored
// country, consent and check-on flags live in the preference store.
#include <array>
#include <functional>
#include <string>

#include "game/data/KeptInstance.h"

namespace holm {

class GdprManager : public KeptInstance<GdprManager> {
 public:
  static constexpr const char* kCountryKey = "GDPR_COUNTRY";
  static constexpr const char* kAgreeKey = "GDPR_AGREE";
  static constexpr const char* kCheckOnKey = "GDPR_CHECK_ON";
  static constexpr float GDPR_CHECKIP_ENDTIME = 3.f;
  static constexpr int EU_COUNTRY_CNT = 31;
  static constexpr std::array<const char*, EU_COUNTRY_CNT> eu_country{
      "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR", "HU", "IE",
      "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "IS", "LI", "NO"};

  // The device's network country code. A desktop has no mobile network, so by default there is none.
  static inline std::function<std::string()> networkCountrySource;

  // Runs when the manager is created: stores the network country and reads the stored consent.
  bool Init();
  // Once at start-up, after Init: true when the consent screen must be shown. Without a network
  // country, a consent server set in the settings ("consent.checkIpUrl") is asked instead.
  bool checkGdprOn();
  // Asks the server whether the player is in the EU (an answer beginning with "Y"); no answer
  // within GDPR_CHECKIP_ENDTIME seconds, or any failure, counts as no.
  void checkIp(const std::string& str_url);
  void Update() override;
  bool IsEuCountry() const;

  std::string getCountry() const;
  void setCountry(const std::string& value);
  int getGdprAgree() const;
  void setGdprAgree(int val);
  int getGdprCheckOn() const;
  void setGdprCheckOn(int val);

  void setAgree();
  void setDisAgree();
  void setNoEu();

  // The consent details page ("consent.detailsUrl" in the settings) in the browser.
  void goDetailView();
  // Any page in the browser; false (and a log line) when there is none or it cannot be opened.
  bool gdpr_openUrl(const std::string& url);

  bool isEu = false;
  bool isNoCountryCode = false;
  bool isGDPROptionBtnOn = false;
  bool isGdprPopOn = false;
  bool isGdprIpChecking = false;
  bool isGdprIpCheckTimerEnd = false;
  float fGdprCheckIpDt = 0;

 protected:
  void OnKept() override { Init(); }

 private:
  void OnIpAnswer(bool inEu);
  // Tells a late answer from the check it belonged to.
  int _checkNumber = 0;
};

}  // namespace holm
