/*
 * Parses the text of one authoring file into a StageSource and translates between file stems and a
 * mode with a number. Parse takes the top-level keys through one ParamReader and goes on after a
 * bad value, so that a single pass finds as many problems as it can; a stage is returned only if
 * no error was added. The entries' own keys are not checked here: they are kept as raw JSON for
 * whoever places the objects.
 */
#include "StageSource.h"

#include <algorithm>

namespace holm {

namespace {

std::vector<EntrySource> ReadEntries(const nlohmann::json* list, const std::string& where, ParamReader& reader) {
  std::vector<EntrySource> entries;
  // A missing list is the same as an empty one; Parse itself insists on at least one mission.
  if (!list) return entries;
  if (!list->is_array()) {
    reader.Error(where + " must be a list");
    return entries;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& item = (*list)[i];
    // Later errors about the entry start with this text, for example "stages/7.json: objects[2]"
    // followed by its name.
    const std::string at = reader.where() + ": " + where + "[" + std::to_string(i) + "]";
    if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) {
      reader.Error(where + "[" + std::to_string(i) + "] needs a \"name\"");
      continue;
    }
    nlohmann::json keys = item;
    // The name is stored separately. Left among the keys, it would be reported as unused when the
    // entry is placed.
    keys.erase("name");
    const std::string name = item["name"].get<std::string>();
    entries.push_back({name, std::move(keys), at + " " + name});
  }
  return entries;
}

std::vector<PieceSource> ReadRoad(const nlohmann::json* road, ParamReader& reader) {
  std::vector<PieceSource> pieces;
  if (!road || !road->is_array() || road->empty()) {
    reader.Error("\"road\" must be a list of piece kinds");
    return pieces;
  }
  for (const nlohmann::json& item : *road) {
    if (item.is_string()) {
      pieces.push_back({item.get<std::string>(), 0});
    } else if (item.is_object() && item.contains("kind") && item["kind"].is_string()) {
      // Without "layout" the piece gets 0, the same as one written as a bare kind: no layout
      // chosen.
      const int layout = item.value("layout", 0);
      if (layout < 0 || layout > 999) reader.Error("road layout " + std::to_string(layout) + " is not 1 to 999");
      pieces.push_back({item["kind"].get<std::string>(), layout});
    } else {
      reader.Error("a road piece is a kind (\"A2\") or {\"kind\": \"D1\", \"layout\": 2}");
    }
  }
  return pieces;
}

}  // namespace

const std::vector<std::string>& StageSource::MissionNames() {
  // The position is the stored mission kind (goal 0, parking 1, passing 2, lane 3) and ends up in
  // the stage table, so reordering the names would change the meaning of the numbers.
  static const std::vector<std::string> names{"goal", "parking", "passing", "lane"};
  return names;
}

std::optional<StageSource> StageSource::Parse(const std::string& text, int number, const std::string& file,
                                              SourceErrors& errors, GameMode mode) {
  // With exceptions turned off, malformed text gives a discarded value instead of throwing.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    errors.Add(file + ": not a JSON object");
    return std::nullopt;
  }
  const size_t before = errors.lines().size();
  ParamReader reader(root, file, errors);
  StageSource stage;
  stage.mode = mode;
  stage.number = number;
  // A missing level becomes 0 and so fails the range check below. A missing time limit also
  // becomes 0, which its check accepts.
  stage.roadLevel = reader.Whole("roadLevel").value_or(0);
  if (stage.roadLevel < 2 || stage.roadLevel > 4) reader.Error("\"roadLevel\" must be 2, 3 or 4");
  stage.timeLimit = reader.Whole("timeLimit").value_or(0);
  if (stage.timeLimit < 0) reader.Error("\"timeLimit\" must not be negative");
  const std::string mission = reader.String("mission").value_or("");
  const auto& names = MissionNames();
  const auto kind = std::find(names.begin(), names.end(), mission);
  if (kind == names.end()) reader.Error("\"mission\" must be goal, parking, passing or lane");
  // For an unknown name this is 4, one past the last kind, but the error just added keeps the
  // stage from being returned.
  stage.missionKind = static_cast<int>(kind - names.begin());
  // The fallback of -1 makes missing gold fail the check, while an explicit 0 is allowed.
  stage.gold = reader.Whole("gold").value_or(-1);
  if (stage.gold < 0) reader.Error("\"gold\" must be a whole number of 0 or more");
  stage.road = ReadRoad(reader.Raw("road"), reader);
  const nlohmann::json* player = reader.Raw("player");
  if (!player || !player->is_object()) reader.Error("\"player\" must place the car: {\"at\": 6, \"lane\": 1}");
  // The name is fixed, so the source file only supplies the keys that place the car. The empty
  // object avoids reading through a null pointer when "player" is missing.
  stage.player = {"PlayerCar", player ? *player : nlohmann::json::object(), file + ": player"};
  stage.objects = ReadEntries(reader.Raw("objects"), "objects", reader);
  stage.missions = ReadEntries(reader.Raw("missions"), "missions", reader);
  if (stage.missions.empty()) reader.Error("a stage needs at least one mission");
  reader.Raw("notes");  // free text for the designer
  // Has to follow the last read, since a key not yet asked for would count as unknown.
  reader.ReportUnused();
  if (errors.lines().size() != before) return std::nullopt;
  return stage;
}

std::optional<std::pair<GameMode, int>> StageSource::ModeOfStem(const std::string& stem) {
  // The limit of four digits keeps std::stoi well within the range of int.
  const auto digits = [](const std::string& text) {
    return !text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == std::string::npos;
  };
  // "M03" gives race 3, while "M3" is too short and "M00" is refused because its number is 0.
  if (stem == "challenge") return std::pair{GameMode::GM_CHALLENGE, 0};
  // Race files are named as the loader asks for them: at least two digits.
  if (stem.size() >= 3 && stem[0] == 'M' && digits(stem.substr(1)) && std::stoi(stem.substr(1)) > 0)
    return std::pair{GameMode::GM_MULTI, std::stoi(stem.substr(1))};
  // A leading zero is refused, so "7" names stage 7 and "07" names nothing.
  if (digits(stem) && stem[0] != '0') return std::pair{GameMode::GM_STAGE, std::stoi(stem)};
  return std::nullopt;
}

std::string StageSource::Stem() const {
  switch (mode) {
    case GameMode::GM_CHALLENGE:
      return "challenge";
    case GameMode::GM_MULTI:
      // Pads to two digits, as ModeOfStem requires: 3 gives "M03" and 12 gives "M12".
      return (number < 10 ? "M0" : "M") + std::to_string(number);
    case GameMode::GM_STAGE:
      break;
  }
  return std::to_string(number);
}

}  // namespace holm
