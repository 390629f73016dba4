#pragma once
// One stage as a designer writes it (tools/stagegen/stages/<n>.json): the road by piece kinds, then
// the objects and missions placed by road distance and lane, with their parameters. See README.md.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ParamReader.h"
#include "game/data/GameMode.h"

namespace holm {

struct PieceSource {
  std::string kind;  // "A2", "D1", ...
  int layout = 0;    // parking layout of a lot piece; 0 keeps the piece's own
};

// One object of the stage: its template name and the rest of its keys, read when it is placed.
struct EntrySource {
  std::string name;
  nlohmann::json keys;
  std::string where;  // "stages/5.json: objects[2] CarPath"
};

struct StageSource {
  // Stage mode: 1..N; the challenge: 0; two-player races: 1..30.
  GameMode mode = GameMode::GM_STAGE;
  int number = 0;
  int roadLevel = 0;
  int timeLimit = 0;    // seconds; 0 lets the road length decide
  int missionKind = 0;  // 0 goal, 1 parking, 2 passing, 3 lane change
  int gold = 0;
  std::vector<PieceSource> road;
  EntrySource player;
  std::vector<EntrySource> objects;
  std::vector<EntrySource> missions;

  static const std::vector<std::string>& MissionNames();
  static std::optional<StageSource> Parse(const std::string& text, int number, const std::string& file,
                                          SourceErrors& errors, GameMode mode = GameMode::GM_STAGE);
  // The authoring file's name without ".json": "7", "challenge", "M07"; nothing for other files.
  static std::optional<std::pair<GameMode, int>> ModeOfStem(const std::string& stem);
  std::string Stem() const;
};

}  // namespace holm
