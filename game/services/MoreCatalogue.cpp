/*
 * Reads the two catalogue texts into plain values, without any network or file access. The index
 * is resolved first, from app to category to address; the text found at that address then goes
 * through ParseCategory, which filters the games for one viewer. Broken JSON never throws here: it
 * parses to a value that is not an object and ends as nullopt. A bad game entry is skipped,
 * whereas a bad image address rejects the whole category.
 */
#include "game/services/MoreCatalogue.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <string_view>

namespace holm {

namespace {

constexpr size_t kMaxTextLength = 512;

// Matches by prefix, so "none" and "none-yet" both mean that no value is given.
bool IsNone(const std::string& value) { return value.rfind("none", 0) == 0; }

// A missing key, a value that is not a string and one over the limit all come back empty, so
// callers test for empty only.
std::string Text(const nlohmann::json& object, const char* key, size_t limit = kMaxTextLength) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return {};
  const std::string& value = found->get_ref<const std::string&>();
  return value.size() <= limit ? value : std::string();
}

// Yields at least one piece and keeps empty ones: "us||kr" gives "us", "" and "kr". The views
// point into the caller's text, which must outlive them.
std::vector<std::string_view> Codes(std::string_view list) {
  std::vector<std::string_view> codes;
  for (size_t start = 0;;) {
    const size_t bar = list.find('|', start);
    codes.push_back(list.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return codes;
    start = bar + 1;
  }
}

bool NoCodes(const std::string& list) { return list.empty() || list == "empty" || list == "all"; }

bool Listed(const std::string& country, const std::string& list) {
  // Only the player's country is shortened; each code in the list is compared whole.
  const std::string_view two = std::string_view(country).substr(0, 2);
  for (std::string_view code : Codes(list))
    if (code == two) return true;
  return false;
}

// The rate is expected as text: "30" gives 30, "150" is clamped to 100, and "30%", a bare JSON
// number or no value gives 10.
int Rate(const nlohmann::json& category) {
  const std::string text = Text(category, "RATE", 8);
  int rate = 10;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rate);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 10;
  return std::clamp(rate, 0, 100);
}

}  // namespace

bool MoreCatalogue::IsWebUrl(const std::string& url) {
  if (url.size() > kMaxUrlLength || (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f) return false;
  return true;
}

std::optional<std::string> MoreCatalogue::CategoryUrl(const std::string& indexText, const std::string& appId) {
  if (indexText.size() > kMaxBytes) return std::nullopt;
  const nlohmann::json index = nlohmann::json::parse(indexText, nullptr, false);
  if (!index.is_object()) return std::nullopt;
  const auto apps = index.find("APPS");
  const auto categories = index.find("CATEGORYS");
  if (apps == index.end() || !apps->is_object() || categories == index.end() || !categories->is_object())
    return std::nullopt;
  // Two lookups: the app id gives a category name, and that name gives the address. "none" at
  // either step means nothing is offered.
  const std::string category = Text(*apps, appId.c_str());
  if (category.empty() || IsNone(category)) return std::nullopt;
  const std::string url = Text(*categories, category.c_str(), kMaxUrlLength);
  if (url.empty() || IsNone(url) || !IsWebUrl(url)) return std::nullopt;
  return url;
}

bool MoreCatalogue::CountryAllows(const std::string& country, const std::string& allow, const std::string& deny) {
  // Without codes on either side even an unknown country passes. Otherwise it is refused, and an
  // allow list decides alone: "us" with allow "us|kr" and deny "us" is let in.
  if (NoCodes(allow) && NoCodes(deny)) return true;
  if (country.empty()) return false;
  if (!NoCodes(allow)) return Listed(country, allow);
  return !Listed(country, deny);
}

std::optional<MoreCatalogue::Category> MoreCatalogue::ParseCategory(const std::string& text, const Viewer& viewer) {
  if (text.size() > kMaxBytes) return std::nullopt;
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object()) return std::nullopt;
  Category category;
  // Held here: the codes are views into it.
  const std::string deniedIds = Text(root, "DENY_APPID", 8192);
  for (std::string_view id : Codes(deniedIds))
    if (!id.empty() && id == viewer.appId) category.denied = true;
  // Returned before the images are read, so callers must test `denied` before they use any other
  // field.
  if (category.denied) return category;
  category.rate = Rate(root);
  // The order is a contract: MoreManager copies the images by index and hands them out by
  // position.
  const char* keys[kImageCount] = {viewer.portrait ? "BG_IMG_URL_COL" : "BG_IMG_URL_ROW",
                                   "GOTIT_IMG_URL",
                                   "ICONBACK_IMG_URL",
                                   "MORE_IMG_URL",
                                   "START_IMG_URL",
                                   "X_IMG_URL"};
  for (size_t i = 0; i < kImageCount; ++i) {
    category.images[i] = Text(root, keys[i], kMaxUrlLength);
    if (!IsWebUrl(category.images[i])) return std::nullopt;
  }
  const auto packages = root.find("PACKAGE");
  if (packages == root.end() || !packages->is_array()) return category;
  const char* idKey = viewer.ios ? "iOS_APPID" : "AOS_PACKAGE";
  const char* allowKey = viewer.ios ? "IOS_ALLOW_CONTRY_CODE" : "AOS_ALLOW_CONTRY_CODE";
  const char* denyKey = viewer.ios ? "IOS_DENY_CONTRY_CODE" : "AOS_DENY_CONTRY_CODE";
  for (const nlohmann::json& entry : *packages) {
    // The limit counts accepted games, not entries looked at.
    if (category.games.size() == kMaxGames) break;
    if (!entry.is_object()) continue;
    Game game{Text(entry, idKey), Text(entry, "IMG_URL", kMaxUrlLength)};
    if (game.package.empty() || game.iconUrl.empty() || game.package == viewer.appId || !IsWebUrl(game.iconUrl))
      continue;
    if (!CountryAllows(viewer.country, Text(entry, allowKey, 8192), Text(entry, denyKey, 8192))) continue;
    category.games.push_back(std::move(game));
  }
  return category;
}

}  // namespace holm
