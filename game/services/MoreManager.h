#pragma once
// Cross-promotion: the more-games catalogue, fetched from the content server in the settings
// ("more.catalogueUrl"; none set: an empty catalogue that is never offered), its pictures cached in
// the data directory, and whether the more-games screen may be offered.
#include <array>
#include <string>
#include <vector>

#include "game/data/KeptInstance.h"
#include "game/services/IconCache.h"
#include "game/services/MoreCatalogue.h"

namespace holm {

enum class TAND_OS { _aos = 0, _ios = 1 };
enum class TAND_EXIST { _none_exist = 0, _exist = 1 };
enum class TAND_IMGTYPE { _webp = 0, _png = 1 };
enum class TAND_SCREEN { _row = 0, _col = 1 };

struct IconInfo {
  TAND_EXIST nExist = TAND_EXIST::_none_exist;
  std::string strImgfile;
  std::string strPackage;
};

struct MoreEtcImgInfo {
  std::string strBackgroundfile, strGotitfile, strBtnbackfile, strMorebtnfile, strStartbtnfile, strXbtnfile;
};

class MoreManager : public KeptInstance<MoreManager> {
 public:
  static constexpr size_t kIconCount = 12;
  static constexpr size_t kMaxImageBytes = 512 * 1024;
  static constexpr const char* kCacheFolder = "more";

  // At start-up. A desktop has no package list; the native side reports installed games one by
  // one. With a catalogue in the settings the desktop side asks for it here.
  void Init();
  void NativeInstallPackage(const std::string& package);
  // Seven "|"-separated fields from the native side; anything else does nothing.
  void NativeMoreSet(const std::string& data);
  void connect_cdn(TAND_OS os, TAND_IMGTYPE imgType, TAND_SCREEN screen, const std::string& info,
                   const std::string& country, const std::string& url, bool pushStart);
  // The first call after creation or connect_cdn answers by the download and the view rate, every
  // later call whether the download is done.
  bool isMoreViewOk();
  // Twelve games in a random order and the six pictures, once the download is done.
  void getIconlist(std::vector<IconInfo>& icons, MoreEtcImgInfo& etcInfo);

  TAND_OS m_cOs = TAND_OS::_aos;
  TAND_SCREEN m_cScreen = TAND_SCREEN::_row;
  std::string m_strImgFormat = ".png";
  std::string m_strInfo;
  std::string m_strCountry;
  int m_nViewRate = 10;  // percent
  bool m_bDownloadDone = false;
  bool m_bFirstIconCall = true;
  bool m_bPushStart = false;
  int m_nDownloadIconCnt = 0;
  int m_nDownloadEtcCnt = 0;
  std::vector<IconInfo> m_IconinfoVector;
  std::vector<std::string> m_strInstallList;
  std::array<std::string, MoreCatalogue::kImageCount> g_etcInfo;
  std::string MORE_MAIN_URL;

 private:
  struct Download {
    std::string url;
    std::string* localPath;
    int* counter;
  };

  void OnIndex(const std::string& body);
  void OnCategory(const std::string& body);
  void QueueImage(const std::string& url, std::string& localPath, int& counter);
  void NextDownload();
  void Finish();
  // Runs `then` with the body of a successful GET of the current chain; logs and ends it otherwise.
  void Get(const std::string& url, size_t maxBytes, void (MoreManager::*then)(const std::string&));
  void OnImage(const std::string& body);

  IconCache Cache() const;

  int _chain = 0;
  std::vector<Download> _downloads;
};

}  // namespace holm
