#pragma once
// The more-games catalogue as it arrives from the content server: the index that names this app's
// category, and the category file with its rate, six images and games. Everything is checked as it
// is read: types, lengths, counts, and only http and https addresses.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace holm {

class MoreCatalogue {
 public:
  static constexpr size_t kMaxBytes = 256 * 1024;
  static constexpr size_t kMaxGames = 200;
  static constexpr size_t kMaxUrlLength = 2048;
  static constexpr size_t kImageCount = 6;

  struct Game {
    std::string package;
    std::string iconUrl;  // without the image extension
  };
  struct Category {
    bool denied = false;
    int rate = 10;
    // Background (for the screen's orientation), got-it mark, icon back plate, "more", "start", close.
    std::array<std::string, kImageCount> images;
    std::vector<Game> games;
  };
  struct Viewer {
    std::string appId;
    std::string country;
    bool ios = false;
    bool portrait = false;
  };

  // The category file's address for `appId`; nullopt when the index names none or is not an index.
  static std::optional<std::string> CategoryUrl(const std::string& indexText, const std::string& appId);
  // nullopt when the text is not a category file or one of its six images is missing.
  static std::optional<Category> ParseCategory(const std::string& text, const Viewer& viewer);
  // Whether an entry's allow and deny codes ("|"-separated; "all", "empty" or nothing for none)
  // let a player of `country` see it; the first two characters are compared, case-sensitively.
  static bool CountryAllows(const std::string& country, const std::string& allow, const std::string& deny);
  static bool IsWebUrl(const std::string& url);
};

}  // namespace holm
