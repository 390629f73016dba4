/*
 * Builds up a stage's road and entries in memory and writes them as source JSON. Pieces are laid
 * end to end using the catalog's lengths, so the catalog must outlive the draft. Callers ask
 * IsFree before Take, which records a stretch without checking it.
 */
#include "StageDraft.h"

namespace holm {

StageDraft::StageDraft(const RoadCatalog& catalog, int roadLevel)
    : _catalog(catalog), _roadLevel(roadLevel), _end(catalog.StartPieceLength(roadLevel)) {}

void StageDraft::AddPiece(const std::string& kind, int layout) {
  _kinds.push_back(kind);
  _layouts.push_back(layout);
  // A start piece of 20 followed by pieces of 30 and 40 gives the starts 20 and 50, and _end 90.
  _starts.push_back(_end);
  _lengths.push_back(_catalog.Length(_roadLevel, kind));
  _end += _lengths.back();
}

bool StageDraft::IsStraight(int piece) const {
  const std::string& k = _kinds[piece];
  return k == "A1" || k == "A2" || k == "A4" || k == "A3";
}

// Stretches that only touch do not clash: with 10 to 20 taken, 20 to 30 is free but 15 to 25 is
// not.
bool StageDraft::IsFree(int lane, float from, float to) const {
  for (const Taken& taken : _taken)
    if (taken.lane == lane && taken.from < to && from < taken.to) return false;
  return true;
}

void StageDraft::Take(int lane, float from, float to) { _taken.push_back({lane, from, to}); }

nlohmann::ordered_json StageDraft::Source(const std::string& notes, const std::string& mission, int timeLimit,
                                          int gold) const {
  nlohmann::ordered_json source;
  source["notes"] = notes;
  source["roadLevel"] = _roadLevel;
  source["timeLimit"] = timeLimit;
  source["mission"] = mission;
  source["gold"] = gold;
  nlohmann::ordered_json road = nlohmann::ordered_json::array();
  for (size_t i = 0; i < _kinds.size(); ++i) {
    if (_layouts[i] > 0)
      road.push_back({{"kind", _kinds[i]}, {"layout", _layouts[i]}});
    else
      road.push_back(_kinds[i]);
  }
  source["road"] = std::move(road);
  source["player"] = {{"at", 6}, {"lane", 1}};
  source["objects"] = _objects;
  source["missions"] = _missions;
  return source;
}

}  // namespace holm
