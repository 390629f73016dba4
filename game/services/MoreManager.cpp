/*
 * Fetches the catalogue and its pictures as a chain of requests, each started by the answer to the
 * one before: index, category, then the uncached images one at a time. Finish checks the result
 * and alone sets m_bDownloadDone, which both isMoreViewOk and getIconlist depend on. A failure at
 * any step simply stops the chain, so the flag stays false and nothing is offered. A new
 * connect_cdn resets all state and raises _chain, which makes answers still under way for the old
 * catalogue count for nothing.
 */
#include "game/services/MoreManager.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Settings.h"
#include "engine/render/Image.h"
#include "game/services/HttpClient.h"

namespace holm {

namespace {

// Empty fields are kept, also after a trailing bar, so the field count tells whether a message is
// well formed.
std::vector<std::string> Fields(const std::string& data) {
  std::vector<std::string> fields;
  for (size_t start = 0;;) {
    const size_t bar = data.find('|', start);
    fields.push_back(data.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return fields;
    start = bar + 1;
  }
}

// At most nine characters with at least one digit, so the std::stoi calls that follow can neither
// throw nor overflow an int.
bool IsInteger(const std::string& text) {
  const size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
  return text.size() > digits && text.size() < 10 &&
         std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                     [](unsigned char c) { return std::isdigit(c); });
}

// A missing or unreadable file yields no bytes and counts as not decodable.
bool Decodes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return !bytes.empty() && Image::Decode(bytes).has_value();
}

}  // namespace

void MoreManager::Init() {
  Log::Info("MoreManager: {} of the maker's games installed", m_strInstallList.size());
  const Settings& settings = Settings::Get();
  // Must be set before NativeMoreSet, which passes it on to connect_cdn.
  MORE_MAIN_URL = settings.GetString("more.catalogueUrl");
  if (MORE_MAIN_URL.empty()) return;
  std::string country = Locale::Detect(settings).country;
  // Lower case because the country codes are compared case-sensitively.
  for (char& c : country) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The same seven-field message a native side would send: PNG images, row layout and no push
  // start. "none" stands in for an unknown country, and connect_cdn turns it back into an empty
  // one.
  NativeMoreSet("AOS_PACKAGE|png|" + (country.empty() ? std::string("none") : country) + "|" +
                settings.GetString("more.appId", "holmtrace") + "|desktop|0|0");
}

// Packages must be reported before Finish runs, as that is where the games are marked as
// installed.
void MoreManager::NativeInstallPackage(const std::string& package) {
  if (!package.empty() && package.size() <= 256) m_strInstallList.push_back(package);
}

void MoreManager::NativeMoreSet(const std::string& data) {
  const std::vector<std::string> f = Fields(data);
  if (f.size() != 7 || (f[0] != "AOS_PACKAGE" && f[0] != "iOS_APPID") || (f[1] != "webp" && f[1] != "png") ||
      f[3].empty() || f[4].empty() || !IsInteger(f[5]) || !IsInteger(f[6]) || f[2].size() > 8 || f[3].size() > 256)
    return;
  connect_cdn(
      f[0] == "AOS_PACKAGE" ? TAND_OS::_aos : TAND_OS::_ios, f[1] == "webp" ? TAND_IMGTYPE::_webp : TAND_IMGTYPE::_png,
      std::stoi(f[5]) == 0 ? TAND_SCREEN::_row : TAND_SCREEN::_col, f[3], f[2], MORE_MAIN_URL, std::stoi(f[6]) == 1);
}

void MoreManager::connect_cdn(TAND_OS os, TAND_IMGTYPE imgType, TAND_SCREEN screen, const std::string& info,
                              const std::string& country, const std::string& url, bool pushStart) {
  // Answers to earlier requests carry the old number and are dropped when they arrive.
  ++_chain;
  m_bDownloadDone = false;
  m_bFirstIconCall = true;
  m_nViewRate = 10;
  m_nDownloadIconCnt = m_nDownloadEtcCnt = 0;
  m_IconinfoVector.clear();
  g_etcInfo = {};
  // The queued entries point into the two containers emptied above, so they must go as well.
  _downloads.clear();
  m_cOs = os;
  m_cScreen = screen;
  m_strImgFormat = imgType == TAND_IMGTYPE::_webp ? ".webp" : ".png";
  m_strInfo = info;
  m_strCountry = country == "none" ? "" : country;
  m_bPushStart = pushStart;
  if (url.empty()) return;  // an empty catalogue
  Get(url, MoreCatalogue::kMaxBytes, &MoreManager::OnIndex);
}

void MoreManager::Get(const std::string& url, size_t maxBytes, void (MoreManager::*then)(const std::string&)) {
  if (!MoreCatalogue::IsWebUrl(url)) {
    Log::Warn("connection error : not a web address");
    return;
  }
  // The answer may come after this manager is gone or has moved on, so the callback holds a handle
  // and the chain number instead of a bare pointer.
  Handle<MoreManager> self(this);
  const int chain = _chain;
  HttpClient::Shared().Send(
      {.url = url, .timeoutMs = 10000, .maxBytes = maxBytes}, [self, chain, then](const HttpResponse& response) {
        MoreManager* manager = self.Get();
        if (!manager || manager->_chain != chain) return;  // a newer catalogue was asked for
        if (!response.Succeeded()) {
          Log::Warn("connection error : {}",
                    response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error);
          return;
        }
        (manager->*then)(response.body);
      });
}

void MoreManager::OnIndex(const std::string& body) {
  const std::optional<std::string> category = MoreCatalogue::CategoryUrl(body, m_strInfo);
  if (!category) {
    Log::Info("json parse failed");
    return;
  }
  Get(*category, MoreCatalogue::kMaxBytes, &MoreManager::OnCategory);
}

void MoreManager::OnCategory(const std::string& body) {
  const std::optional<MoreCatalogue::Category> category = MoreCatalogue::ParseCategory(
      body, {m_strInfo, m_strCountry, m_cOs == TAND_OS::_ios, m_cScreen == TAND_SCREEN::_col});
  if (!category) {
    Log::Info("json parse failed");
    return;
  }
  // The download flag stays false here, so a denied app is never offered the screen.
  if (category->denied) return;
  m_nViewRate = category->rate;
  for (size_t i = 0; i < g_etcInfo.size(); ++i) QueueImage(category->images[i], g_etcInfo[i], m_nDownloadEtcCnt);
  m_IconinfoVector.reserve(category->games.size());
  for (const MoreCatalogue::Game& game : category->games)
    m_IconinfoVector.push_back({TAND_EXIST::_none_exist, game.iconUrl, game.package});
  // Queued only once the vector is complete: each download keeps a pointer to an element's
  // strImgfile, which growth of the vector would invalidate.
  for (IconInfo& icon : m_IconinfoVector) QueueImage(icon.strImgfile, icon.strImgfile, m_nDownloadIconCnt);
  NextDownload();
}

IconCache MoreManager::Cache() const { return IconCache(DataDirectory::Path() / kCacheFolder); }

void MoreManager::QueueImage(const std::string& url, std::string& localPath, int& counter) {
  // Copied before `localPath` is written, because for icons both parameters are the same string.
  const std::string full = url + m_strImgFormat;
  const std::optional<std::filesystem::path> path = Cache().PathFor(full);
  // An image without a file name is not counted, so the totals in Finish cannot match and the
  // catalogue is not offered.
  if (!path) {
    Log::Warn("MoreManager: an image address has no usable file name");
    localPath.clear();
    return;
  }
  std::error_code error;
  // A cached file counts at once and is not requested again; whether it is a real picture is
  // tested in Finish.
  if (std::filesystem::exists(*path, error)) {
    localPath = path->string();
    ++counter;
    return;
  }
  _downloads.push_back({full, &localPath, &counter});
  localPath = path->string();
}

void MoreManager::NextDownload() {
  // Reached at once when every image was already cached.
  if (_downloads.empty()) return Finish();
  Get(_downloads.front().url, kMaxImageBytes, &MoreManager::OnImage);
}

void MoreManager::OnImage(const std::string& body) {
  // A copy, since erasing the front entry would leave a reference to it invalid.
  const Download download = _downloads.front();
  _downloads.erase(_downloads.begin());
  std::error_code error;
  std::filesystem::create_directories(Cache().folder(), error);
  if (!AtomicFile::Write(*download.localPath, body)) {
    Log::Warn("MoreManager: an image could not be stored");
    return;
  }
  ++*download.counter;
  NextDownload();
}

// Needs all six pictures and at least twelve games, with every game's icon counted: 20 games with
// 19 icons do not pass.
void MoreManager::Finish() {
  if (m_nDownloadEtcCnt != static_cast<int>(g_etcInfo.size()) || m_nDownloadIconCnt < static_cast<int>(kIconCount) ||
      m_nDownloadIconCnt != static_cast<int>(m_IconinfoVector.size()))
    return;
  // Removes a file that does not decode. Left in place, it would be taken for a cached image on
  // the next run and never be fetched again.
  auto broken = [](std::string& path) {
    if (Decodes(path)) return false;
    std::error_code error;
    std::filesystem::remove(path, error);
    path.clear();
    return true;
  };
  for (std::string& path : g_etcInfo)
    if (broken(path)) return;
  for (IconInfo& icon : m_IconinfoVector)
    if (broken(icon.strImgfile)) return;
  for (IconInfo& icon : m_IconinfoVector) {
    const bool installed =
        std::find(m_strInstallList.begin(), m_strInstallList.end(), icon.strPackage) != m_strInstallList.end();
    icon.nExist = installed ? TAND_EXIST::_exist : TAND_EXIST::_none_exist;
  }
  m_bDownloadDone = true;
}

bool MoreManager::isMoreViewOk() {
  // The roll happens at most once per catalogue. An early first call uses it up too: it returns
  // false, and later calls report the download state alone.
  if (!m_bFirstIconCall) return m_bDownloadDone;
  m_bFirstIconCall = false;
  if (m_bPushStart || !m_bDownloadDone) return false;
  // A rate of 30 passes rolls up to 30; a rate of 0 passes none, as rolls start at 1.
  return m_nViewRate >= Random::Global().Range(1, 101);
}

void MoreManager::getIconlist(std::vector<IconInfo>& icons, MoreEtcImgInfo& etcInfo) {
  // Both outputs are left untouched when the catalogue is not ready.
  if (!m_bDownloadDone) return;
  etcInfo = {g_etcInfo[0], g_etcInfo[1], g_etcInfo[2], g_etcInfo[3], g_etcInfo[4], g_etcInfo[5]};
  // Shuffles a copy from the end down, so the stored list keeps the catalogue's order.
  std::vector<IconInfo> shuffled = m_IconinfoVector;
  Random& random = Random::Global();
  for (size_t i = shuffled.size(); i > 1; --i)
    std::swap(shuffled[i - 1], shuffled[static_cast<size_t>(random.Range(0, static_cast<int>(i)))]);
  // A finished download has at least twelve games; fewer would read past the list.
  icons.assign(shuffled.begin(), shuffled.begin() + static_cast<std::ptrdiff_t>(std::min(kIconCount, shuffled.size())));
}

}  // namespace holm
