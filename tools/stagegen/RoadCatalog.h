#pragma once
// How long each road piece is, per road level, measured on the real pieces joined by the real road
// builder: the designer places objects by road distance, so it must know where each piece starts.
#include <map>
#include <string>
#include <vector>

#include "ParamReader.h"

namespace holm {

class HeadlessGame;

class RoadCatalog {
 public:
  static const std::vector<std::string>& Kinds();
  // False (with errors) when a piece of some level is missing.
  bool Measure(HeadlessGame& game, SourceErrors& errors);
  // Length along the reference path from the piece's start to the next piece's start.
  float Length(int roadLevel, const std::string& kind) const;
  float StartPieceLength(int roadLevel) const { return Length(roadLevel, "C3"); }

 private:
  std::map<std::pair<int, std::string>, float> _lengths;
};

}  // namespace holm
