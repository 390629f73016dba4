/*
 * Reads a stage description leniently: only a text that is not a JSON object gives no stage. Parse
 * fills a default stage key by key through ReadInt and ReadEntries, which leave a missing key at
 * its default without a report. A wrong kind is reported under its key, and reading goes on with
 * the next one.
 */
#include "game/stage/GSE_MainClass.h"

namespace holm {

namespace {

// The value goes through a local, so a failed read cannot leave something half read in `out`.
void ReadInt(const Json& root, const char* key, int& out, DescriptionProblems& problems) {
  auto it = root.find(key);
  if (it == root.end()) return;
  int32_t value = 0;
  if (JsonField::ReadInt32(*it, value))
    out = value;
  else
    problems.Report(key, "is not an integer; 0 is used");
}

void ReadEntries(const Json& root, const char* key, std::vector<GSE_SubClass>& out, DescriptionProblems& problems) {
  auto it = root.find(key);
  if (it == root.end()) return;
  if (!it->is_array()) return problems.Report(key, "is not an array; the list stays empty");
  out.reserve(it->size());
  for (size_t i = 0; i < it->size(); ++i) {
    // Gives each entry its own name in the reports: the third one of InGameObject is
    // InGameObject[2].
    const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
    const Json& entry = (*it)[i];
    if (entry.is_object()) {
      out.push_back(GSE_SubClass::Read(entry, where, problems));
    } else {
      // Kept in its place as an entry without a name, which names no template and so ends its list.
      problems.Report(where, "is not an object; read as an empty entry");
      out.emplace_back();
    }
  }
}

}  // namespace

std::optional<GSE_MainClass> GSE_MainClass::Parse(std::string_view text, DescriptionProblems& problems) {
  std::optional<Json> root = JsonField::Parse(text);
  if (!root || !root->is_object()) {
    problems.Report("description", "is not a JSON object; nothing is placed");
    return std::nullopt;
  }
  GSE_MainClass stage;
  ReadInt(*root, "roadLevel", stage.roadLevel, problems);
  ReadInt(*root, "remainCount", stage.remainCount, problems);
  ReadEntries(*root, "InGamePlane", stage.InGamePlane, problems);
  ReadEntries(*root, "InGameObject", stage.InGameObject, problems);
  ReadEntries(*root, "InGamePlayer", stage.InGamePlayer, problems);
  ReadEntries(*root, "InGameMissionObject", stage.InGameMissionObject, problems);
  return stage;
}

}  // namespace holm
