/*
 * Decides whether one source file may include another, and whether a game folder may link a
 * library. Both checks reduce paths to units such as "world" or "vehicle/car" and compare the
 * units' places in the order taken from the readme table. Includes first pass a coarser test on
 * top folders, and only game-to-game ones reach the order. Throughout, an empty optional from a
 * rule function means the use is allowed, and a string says why it is not.
 */
#include "IncludeRules.h"

#include <regex>
#include <set>
#include <sstream>

namespace holm::layout {

namespace {

std::string FirstComponent(const std::string& path) { return path.substr(0, path.find('/')); }

std::string Rest(const std::string& path) {
  const size_t slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(slash + 1);
}

// The top folders a file under each top folder may include from.
const std::map<std::string, std::set<std::string>>& AllowedTops() {
  static const std::map<std::string, std::set<std::string>> allowed{
      {"engine", {"engine"}},
      {"game", {"engine", "game"}},
      {"app", {"engine", "game", "app"}},
      {"server", {"engine", "game", "server"}},
      {"tools", {"engine", "game", "app", "tools"}},
  };
  return allowed;
}

}  // namespace

std::optional<IncludeRules> IncludeRules::FromReadme(const std::string& readmeText) {
  static const std::regex row(R"(^\|\s*(\d+)\s*\|\s*`([a-z]+)`\s*\|)");
  std::map<std::string, int> order;
  std::istringstream lines(readmeText);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    // Header and separator rows have no number and backquoted name, so they do not match. A folder
    // listed twice keeps its last number.
    if (std::regex_search(line, match, row)) order[match[2]] = std::stoi(match[1]);
  }
  if (order.empty()) return std::nullopt;
  return IncludeRules(std::move(order));
}

std::string IncludeRules::GameUnit(const std::string& pathInGame) const {
  const std::string folder = FirstComponent(pathInGame);
  if (!_order.count(folder)) return {};
  if (folder != "vehicle") return folder;
  const std::string sub = FirstComponent(Rest(pathInGame));
  // A file directly in vehicle/ belongs to "vehicle" itself: "vehicle/car/Car.cpp" gives
  // "vehicle/car", but "vehicle/CMakeLists.txt" has nothing after its second part and gives
  // "vehicle".
  return sub.empty() || Rest(Rest(pathInGame)).empty() ? folder : folder + "/" + sub;
}

// Subfolders of vehicle share its rank. at() throws for a folder outside the order, so callers
// must turn away empty units first.
int IncludeRules::Rank(const std::string& unit) const { return _order.at(FirstComponent(unit)); }

std::optional<std::string> IncludeRules::RuleForGameUse(const std::string& from, const std::string& to) const {
  if (from.empty()) return "the file is in no folder of the game's order (game/README.md)";
  if (to.empty()) return "it names no folder of the game's order (game/README.md)";
  if (from == to) return std::nullopt;
  if (Rank(to) < Rank(from)) return std::nullopt;
  // Reached only by different units of equal rank, such as "vehicle/car" and "vehicle/controls".
  if (Rank(to) == Rank(from)) return from + " and " + to + " share a place in the order and may not use each other";
  return from + " (" + std::to_string(Rank(from)) + ") may use only the folders below it; " + to + " is " +
         std::to_string(Rank(to));
}

std::optional<std::string> IncludeRules::RuleForInclude(const std::string& file, const std::string& included) const {
  const std::string fromTop = FirstComponent(file);
  const std::string toTop = FirstComponent(included);
  const auto allowed = AllowedTops().find(fromTop);
  // A file outside the listed top folders is under no rule.
  if (allowed == AllowedTops().end()) return std::nullopt;
  if (!allowed->second.count(toTop)) return fromTop + "/ may not include from " + toTop + "/";
  if (fromTop != "game" || toTop != "game") return std::nullopt;
  return RuleForGameUse(GameUnit(Rest(file)), GameUnit(Rest(included)));
}

std::vector<Violation> IncludeRules::CheckSource(const std::string& file, const std::string& text) const {
  static const std::regex include(R"(^\s*#\s*include\s*"((engine|game|app|server|tools)/[^"]+)\")");
  std::vector<Violation> found;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    std::smatch match;
    // Skips system includes and quoted paths that do not start with a known top folder, as well as
    // includes behind a // marker.
    if (!std::regex_search(line, match, include)) continue;
    if (std::optional<std::string> rule = RuleForInclude(file, match[1]))
      found.push_back({file + ":" + std::to_string(number), "includes " + match[1].str() + ", but " + *rule});
  }
  return found;
}

std::vector<Violation> IncludeRules::CheckLinks(const std::string& file, const std::string& text) const {
  static const std::regex library(R"(holm_game_([a-z_]+))");
  const std::string own = GameUnit(Rest(file));
  std::vector<Violation> found;
  std::set<std::string> reported;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), library); it != std::sregex_iterator(); ++it) {
    std::string unit = (*it)[1];
    // Library names use an underscore where paths have a slash: index 7 is the one after
    // "vehicle", so "vehicle_car" becomes "vehicle/car".
    if (unit.rfind("vehicle_", 0) == 0) unit.replace(7, 1, "/");
    if (!reported.insert(unit).second) continue;
    // GameUnit expects a file below the folder. Without the made-up "/x", "vehicle/car" would be
    // cut down to "vehicle".
    const std::string linked = GameUnit(unit + "/x");
    if (std::optional<std::string> rule = RuleForGameUse(own, linked))
      found.push_back({file, "links holm_game_" + (*it)[1].str() + ", but " + *rule});
  }
  return found;
}

}  // namespace holm::layout
