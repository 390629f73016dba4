#pragma once
// A stage while the designer writes it: the road piece by piece with each piece's road distance,
// which stretches of which lane are already taken, and the entries in the authoring format.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RoadCatalog.h"

namespace holm {

class StageDraft {
 public:
  StageDraft(const RoadCatalog& catalog, int roadLevel);

  int roadLevel() const { return _roadLevel; }
  void AddPiece(const std::string& kind, int layout = 0);
  int pieceCount() const { return static_cast<int>(_kinds.size()); }
  const std::string& kind(int piece) const { return _kinds[piece]; }
  // Road distance of a piece's start (pieces as the "road" list counts them).
  float Start(int piece) const { return _starts[piece]; }
  float Length(int piece) const { return _lengths[piece]; }
  // Objects must stand before the last piece, where the loop turns back.
  float DrivableEnd() const { return _starts.empty() ? 0 : _starts.back(); }
  float RoadLength() const { return _end; }
  bool IsStraight(int piece) const;

  // Lane stretches on the player's side (lane 1..4) and the other side (-1..-4).
  bool IsFree(int lane, float from, float to) const;
  void Take(int lane, float from, float to);

  void AddObject(nlohmann::ordered_json entry) { _objects.push_back(std::move(entry)); }
  void AddMission(nlohmann::ordered_json entry) { _missions.push_back(std::move(entry)); }
  nlohmann::ordered_json Source(const std::string& notes, const std::string& mission, int timeLimit, int gold) const;

 private:
  struct Taken {
    int lane;
    float from, to;
  };

  const RoadCatalog& _catalog;
  int _roadLevel;
  float _end;
  std::vector<std::string> _kinds;
  std::vector<int> _layouts;
  std::vector<float> _starts, _lengths;
  std::vector<Taken> _taken;
  nlohmann::ordered_json _objects = nlohmann::ordered_json::array();
  nlohmann::ordered_json _missions = nlohmann::ordered_json::array();
};

}  // namespace holm
