#pragma once
// The include and link rules of the source tree: the engine stands alone, the game's folders stand in
// the order game/README.md gives, and nothing reaches up into the tools or the application.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace holm::layout {

struct Violation {
  std::string where;  // "game/world/GoalObject.cpp:9"
  std::string rule;

  std::string Describe() const { return where + ": " + rule; }
};

class IncludeRules {
 public:
  // The game's folders by their place in the order, lowest first ("vehicle" covers its three folders).
  explicit IncludeRules(std::map<std::string, int> gameOrder) : _order(std::move(gameOrder)) {}
  // The order from the table of game/README.md, or empty when the table cannot be read.
  static std::optional<IncludeRules> FromReadme(const std::string& readmeText);

  // `file` is a path from the repository root ("game/world/GoalObject.cpp").
  std::vector<Violation> CheckSource(const std::string& file, const std::string& text) const;
  // `file` is a game folder's CMakeLists.txt; every holm_game_* library it names must stand below it.
  std::vector<Violation> CheckLinks(const std::string& file, const std::string& text) const;

  const std::map<std::string, int>& order() const { return _order; }

 private:
  std::optional<std::string> RuleForInclude(const std::string& file, const std::string& included) const;
  std::optional<std::string> RuleForGameUse(const std::string& from, const std::string& to) const;
  // "world", "vehicle/car": the folder a game path belongs to; empty when it is not a known folder.
  std::string GameUnit(const std::string& pathInGame) const;
  int Rank(const std::string& unit) const;

  std::map<std::string, int> _order;
};

}  // namespace holm::layout
