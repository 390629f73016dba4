#pragma once
// Writes the authoring files of stages 11..1000, the challenge and the races M01..M30 from one design
// file (design/curriculum.json) and its seed: which mission a stage has, its road, and how much of
// each rule object, traffic, pickup and hazard it holds all follow the design's ramps, so that the
// same design always gives the same files. See README.md for the curriculum's shape.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DesignRandom.h"
#include "RoadCatalog.h"
#include "StageDraft.h"

namespace holm {

class CurriculumDesigner {
 public:
  // Null when the design file is malformed (errors says why).
  static std::optional<CurriculumDesigner> FromDesign(const nlohmann::json& design, const RoadCatalog& catalog,
                                                      SourceErrors& errors);

  int first() const { return _first; }
  int last() const { return _last; }
  nlohmann::ordered_json Stage(int number) const;
  nlohmann::ordered_json Challenge() const;
  nlohmann::ordered_json Race(int number) const;
  // The mission kind stage `number` teaches ("goal", ...).
  std::string MissionOf(int number) const;
  bool IsMilestone(int number) const { return number % _milestoneEvery == 0; }
  // Written the way the hand-made sources are: one entry per line.
  static std::string SourceText(const nlohmann::ordered_json& source);

 private:
  CurriculumDesigner(const nlohmann::json& design, const RoadCatalog& catalog);
  float Ramp(const char* key, int number) const;
  static float RampOf(const nlohmann::json& points, int number);
  int FeatureCount(const std::string& feature, int number) const;
  bool Introduces(const std::string& feature, int number) const;

  struct RoadPlan {
    float length;          // at least this much road
    int crossings;         // light sites to fit in
    std::string lotPiece;  // a parking lot piece, or none
    int layout;
    float lotFrom;  // the lot starts past this road distance
    bool gentle;    // no square corners or S-bends
  };
  void LayRoad(StageDraft& draft, int number, const RoadPlan& plan, DesignRandom& dice) const;
  std::vector<int> AddTraffic(StageDraft& draft, int count, const std::vector<int>& lanes, DesignRandom& dice) const;
  int AddLights(StageDraft& draft, DesignRandom& dice) const;
  int AddLimits(StageDraft& draft, int count, int number, DesignRandom& dice) const;
  void AddBlocks(StageDraft& draft, int count, const std::vector<int>& lanes, DesignRandom& dice) const;
  void AddNotices(StageDraft& draft) const;
  void AddPickups(StageDraft& draft, int number, float routeEnd, const std::vector<int>& coneLanes,
                  DesignRandom& dice) const;
  void AddRoadside(StageDraft& draft, int number, const std::vector<int>& traffic, DesignRandom& dice) const;
  void AddPopup(StageDraft& draft, int kind) const;
  // Each returns the road distance where the mission is done.
  float AddGoal(StageDraft& draft) const;
  float AddPassing(StageDraft& draft, int cars, bool tutorial, DesignRandom& dice) const;
  float AddLane(StageDraft& draft, int steps, bool tutorial, DesignRandom& dice) const;
  float AddParking(StageDraft& draft, const nlohmann::json& plan, bool tutorial) const;

  int TimeLimit(float route, int lights, int bays) const;
  float PassingRoute(int cars, float carSpeed, int roadLevel) const;

  nlohmann::json _design;
  const RoadCatalog* _catalog;
  uint64_t _seed = 0;
  int _first = 11, _last = 1000, _milestoneEvery = 50, _breather = 3;
  float _pace = 8.5f, _starMargin = 12;
  std::vector<std::string> _kinds;  // per stage number, from _first
};

}  // namespace holm
