/*
 * Turns a JSON design into the sources of stages, races and the challenge. The constructor settles
 * the mission kind of every stage number up front; Stage then reads its amounts from ramps over
 * the number, lays the road, puts the missions on it and fills in lights, limits, blocks, pickups
 * and roadside things. These steps share one StageDraft, where Take claims a stretch of lane and
 * IsFree keeps later steps off it, so their order matters. They also draw from one DesignRandom,
 * so an added or moved draw changes what comes after it.
 */
#include "CurriculumDesigner.h"

#include <algorithm>
#include <cmath>

#include "StageSource.h"

namespace holm {

namespace {

using Entry = nlohmann::ordered_json;

// Lane n's centre, in units right of the reference line.
float LaneCentre(int lane) { return 4.f * static_cast<float>(lane) - 1.3f; }

// Rounds to the nearest whole unit, halves away from zero: 107.5 becomes 108.
int Whole(float value) { return static_cast<int>(std::lround(value)); }

bool IsCurve(const std::string& kind) { return kind[0] == 'B' || kind[0] == 'F'; }
// AddNotices gives every other curve a "right" sign, so a new left-hand piece has to be listed
// here.
bool TurnsLeft(const std::string& kind) { return kind == "B1" || kind == "B3" || kind == "F1_L"; }

// Lane 0 means the object belongs to no single lane: the key is then left out of the entry.
Entry At(const char* name, float at, int lane) {
  Entry entry{{"name", name}, {"at", Whole(at)}};
  if (lane != 0) entry["lane"] = lane;
  return entry;
}

// Tenths are what the description keeps; a float's binary tail would only be noise in the source.
double Tenths(float value) { return static_cast<double>(std::lround(value * 10.f)) / 10.0; }

// On the far carriageway, in its lane `lane`, facing its way.
Entry Oncoming(const char* name, float at, int lane) {
  // Negative sides lie left of the reference line: lane 1 has its centre at 2.7, so its oncoming
  // twin stands at -2.7, and lane 2 at -6.7.
  return {{"name", name}, {"at", Whole(at)}, {"side", Tenths(-LaneCentre(lane))}, {"against", true}};
}

}  // namespace

// Reports every missing key before giving up, so one run shows them all; a design that is no
// object has each key reported. Errors already in the list on entry also make it return nothing.
// The constructor reads these keys without checking, so it relies on this having passed.
std::optional<CurriculumDesigner> CurriculumDesigner::FromDesign(const nlohmann::json& design,
                                                                 const RoadCatalog& catalog, SourceErrors& errors) {
  const char* required[] = {"seed",       "first",     "last",        "milestoneEvery", "breather",    "pace",
                            "starMargin", "roadLevel", "driveLength", "gold",           "taught",      "missionWeights",
                            "features",   "parking",   "milestones",  "pieces",         "passingCars", "laneSteps"};
  for (const char* key : required)
    if (!design.is_object() || !design.contains(key)) errors.Add(std::string("design: \"") + key + "\" is missing");
  if (!errors.empty()) return std::nullopt;
  return CurriculumDesigner(design, catalog);
}

// Keeps a pointer to the catalog, which must outlive the designer. The kinds are settled in stage
// order because the rule against a third repeat looks back at the two stages before.
CurriculumDesigner::CurriculumDesigner(const nlohmann::json& design, const RoadCatalog& catalog)
    : _design(design), _catalog(&catalog) {
  _seed = design["seed"].get<uint64_t>();
  _first = design["first"].get<int>();
  _last = design["last"].get<int>();
  _milestoneEvery = design["milestoneEvery"].get<int>();
  _breather = design["breather"].get<int>();
  _pace = design["pace"].get<float>();
  _starMargin = design["starMargin"].get<float>();
  // Taught stages first, then drawn by weight, never the same kind three times running.
  const std::vector<std::string> names{"goal", "parking", "passing", "lane"};
  // Runs parallel to the names, so a weighted draw gives an index into both; a kind the design
  // leaves out weighs 0.
  std::vector<int> weights;
  for (const std::string& name : names) weights.push_back(design["missionWeights"].value(name, 0));
  const nlohmann::json& taught = design["taught"];
  for (int number = _first; number <= _last; ++number) {
    const size_t index = static_cast<size_t>(number - _first);
    const std::string milestone = std::to_string(number);
    // A milestone goes before the taught list and uses up that list's place: with first stage 11
    // and a milestone at 12, the second taught entry is skipped, not moved to 13.
    if (design["milestones"].contains(milestone)) {
      _kinds.push_back(design["milestones"][milestone]["mission"].get<std::string>());
      continue;
    }
    if (index < taught.size()) {
      _kinds.push_back(taught[index].get<std::string>());
      continue;
    }
    // A salt of its own keeps the kinds apart from the draws made inside a stage. The redraw below
    // ends only if a second kind has a weight above 0.
    DesignRandom dice(_seed, number, "mission");
    std::string kind = names[dice.Weighted(weights)];
    const size_t n = _kinds.size();
    while (n >= 2 && _kinds[n - 1] == kind && _kinds[n - 2] == kind) kind = names[dice.Weighted(weights)];
    _kinds.push_back(kind);
  }
}

// One kind is stored per stage from the first on, hence the offset; numbers outside the design's
// range count as "goal".
std::string CurriculumDesigner::MissionOf(int number) const {
  return number >= _first && number <= _last ? _kinds[number - _first] : "goal";
}

float CurriculumDesigner::Ramp(const char* key, int number) const { return RampOf(_design[key], number); }

// Straight-line interpolation between [stage, value] points, which must be in ascending stage
// order. With [[1,10],[11,20]], stage 6 gives 10 + 10 * 5 / 10 = 15; stages before 1 give 10 and
// those after 11 give 20. Two points on the same stage do not divide by zero, as the number is
// then either below the first or already at the second.
float CurriculumDesigner::RampOf(const nlohmann::json& points, int number) {
  float value = points[0][1].get<float>();
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const int a = points[i][0].get<int>(), b = points[i + 1][0].get<int>();
    if (number < a) break;
    const float va = points[i][1].get<float>(), vb = points[i + 1][1].get<float>();
    value = number >= b ? vb : va + (vb - va) * static_cast<float>(number - a) / static_cast<float>(b - a);
  }
  return value;
}

int CurriculumDesigner::FeatureCount(const std::string& feature, int number) const {
  const nlohmann::json& rule = _design["features"][feature];
  if (number < rule["introduce"].get<int>()) return 0;
  float count = RampOf(rule["count"], number);
  // A breather after each milestone, a little more at the milestone itself.
  const int sinceMilestone = number % _milestoneEvery;
  // With a milestone every 10 stages and a breather of 2, stages 11 and 12 get half: a ramp value
  // of 3 becomes 1.5 and is floored to 1.
  if (sinceMilestone >= 1 && sinceMilestone <= _breather) count *= 0.5f;
  if (IsMilestone(number)) count *= 1.25f;
  // The small addition keeps a ramp that lands on 2.9999 through float rounding at 3 instead of
  // dropping it to 2.
  return static_cast<int>(std::floor(count + 0.001f));
}

bool CurriculumDesigner::Introduces(const std::string& feature, int number) const {
  return _design["features"][feature]["introduce"].get<int>() == number;
}

nlohmann::ordered_json CurriculumDesigner::Stage(int number) const {
  // A stage the validator showed unfair is drawn again under another salt (the design's "redraw").
  const std::string key = std::to_string(number);
  const int redraw = _design.contains("redraw") ? _design["redraw"].value(key, 0) : 0;
  // Redraw 0 keeps the plain salt; a redraw of 2 uses "stage/2". Raising the number for one stage
  // changes that stage's draws and leaves the others as they are.
  DesignRandom dice(_seed, number, redraw ? "stage/" + std::to_string(redraw) : "stage");
  const int level = static_cast<int>(Ramp("roadLevel", number));
  const std::string mission = MissionOf(number);
  // True only where the taught list names this mission for the first time. With goal, parking,
  // goal the third stage is not taught alone, since goal is found among the entries before it.
  const bool taughtAlone = number - _first < static_cast<int>(_design["taught"].size()) &&
                           std::find(_design["taught"].begin(), _design["taught"].begin() + (number - _first),
                                     mission) == _design["taught"].begin() + (number - _first);
  const nlohmann::json* milestone = _design["milestones"].contains(key) ? &_design["milestones"][key] : nullptr;

  StageDraft draft(*_catalog, level);
  nlohmann::json plan;
  // The chance comes last in the condition, so the dice are thrown only for passing stages that
  // could take a lot; the others keep their sequence of draws.
  const bool parks =
      mission == "parking" || (mission == "passing" && !milestone &&
                               number >= _design["passingThenParkFrom"].get<int>() && level < 4 && dice.Chance(30));
  if (parks) {
    std::vector<nlohmann::json> plans;
    // Plans with a "then" lead to a second bay and wait until the stage set for them. A stage
    // teaching parking takes the first plan left, so the plans' order in the design matters.
    for (const nlohmann::json& p : _design["parking"])
      if (!p.contains("then") || number >= _design["secondBayFrom"].get<int>()) plans.push_back(p);
    plan = taughtAlone ? plans.front() : plans[dice.Below(static_cast<int>(plans.size()))];
  }
  const int passingCars = static_cast<int>(Ramp("passingCars", number));
  const float carSpeed = static_cast<float>(dice.Between(4, 5));
  const int laneSteps = static_cast<int>(Ramp("laneSteps", number));
  // Varies the ramped length by a tenth either way. The limits below then raise it where a mission
  // needs more road, so they must come after both this and the breather's cut.
  float length = Ramp("driveLength", number) * (0.9f + 0.2f * static_cast<float>(dice.Below(101)) / 100.f);
  if (number % _milestoneEvery >= 1 && number % _milestoneEvery <= _breather) length *= 0.8f;
  if (mission == "passing") length = std::max(length, PassingRoute(passingCars, carSpeed, level) + 90.f);
  // Allows 80 a step, though AddLane uses at most 50 + 15: three steps ask for 30 + 240 + 60 =
  // 330, while their route is at most 30 + 195 = 225.
  if (mission == "lane") length = std::max(length, 30.f + static_cast<float>(laneSteps) * 80.f + 60.f);
  // The lot comes up once any cars to pass are behind; the drive ends there.
  const float lotFrom = mission == "passing" ? PassingRoute(passingCars, carSpeed, level) + 100.f : 70.f;
  if (parks) length = lotFrom + 140.f;
  // This many crossings are laid into the road as pieces; AddLights later puts a light on each one
  // it finds there, which on a milestone road are those the design lists.
  const int crossings = mission == "lane" ? 0 : FeatureCount("lights", number);
  if (milestone) {
    for (const nlohmann::json& kind : (*milestone)["road"]) draft.AddPiece(kind.get<std::string>());
    draft.AddPiece("A1");
  } else {
    // The length is a minimum: LayRoad goes on past it until the lot and all crossings are placed.
    LayRoad(draft, number,
            {length, crossings, parks ? plan["piece"].get<std::string>() : "", parks ? plan["layout"].get<int>() : 0,
             lotFrom, mission == "lane"},
            dice);
  }

  // Missions first: they decide where the route ends and which lanes must stay open.
  float route = 0;
  int bays = 0;
  std::vector<int> openLanes;  // the player's side, kept free of blocks
  if (mission == "goal") route = AddGoal(draft);
  if (mission == "passing") {
    // A milestone's road is fixed by the design and need not suit the ramped count, so cars are
    // dropped until the route and 60 more fit before the drivable end. One car stays in any case.
    int cars = passingCars;
    while (cars > 1 && PassingRoute(cars, carSpeed, level) + 60.f > draft.DrivableEnd()) --cars;
    route = AddPassing(draft, cars, taughtAlone, dice);
    openLanes = {1, 2};
  }
  if (mission == "lane") {
    int steps = laneSteps;
    while (steps > 1 && 30.f + static_cast<float>(steps) * 80.f + 40.f > draft.DrivableEnd()) --steps;
    route = AddLane(draft, steps, taughtAlone, dice);
    for (int lane = 1; lane <= level; ++lane) openLanes.push_back(lane);
  }
  if (parks) {
    // After a convoy the car has the lot's lanes to cross from the overtaking lane.
    route = std::max(route, AddParking(draft, plan, taughtAlone)) + (mission == "passing" ? 220.f : 0.f);
    // Each bay adds 20 s to the time limit.
    bays = plan.contains("then") ? 2 : 1;
    openLanes.push_back(level);
  }
  if (taughtAlone) {
    // Popup numbers by the mission's position in StageSource::MissionNames(), 0 for none. The
    // table has to keep that list's order and length, because the position is used as an index
    // unchecked.
    const int popups[] = {0, 3, 16, 21};
    const int kind =
        static_cast<int>(std::find(StageSource::MissionNames().begin(), StageSource::MissionNames().end(), mission) -
                         StageSource::MissionNames().begin());
    if (popups[kind]) AddPopup(draft, popups[kind]);
  }

  // Traffic keeps out of lane 1 (the player's) and out of the lanes a mission needs free.
  std::vector<int> trafficLanes;
  for (int lane = 2; lane <= level; ++lane)
    if (mission != "lane" && (!parks || lane < level - 1) && (mission != "passing" || lane > 2))
      trafficLanes.push_back(lane);
  // AddTraffic picks from the lanes by index and needs at least one. On a level 4 lot stage only
  // lane 2 is left; on level 3 none is, and the stage goes without traffic.
  const std::vector<int> traffic = trafficLanes.empty()
                                       ? std::vector<int>{}
                                       : AddTraffic(draft, FeatureCount("traffic", number), trafficLanes, dice);
  const int lights = AddLights(draft, dice);
  // Counts the C1 pieces that start before `end`, so a light beyond the end of the route adds no
  // waiting time.
  const auto lightsOnRoute = [&draft](float end) {
    int count = 0;
    for (int piece = 0; piece < draft.pieceCount(); ++piece)
      count += draft.kind(piece) == "C1" && draft.Start(piece) < end;
    return count;
  };
  // The help popup comes with the stage that first shows the thing it explains.
  if (Introduces("lights", number) && lights > 0) AddPopup(draft, _design["features"]["lights"]["popup"].get<int>());
  // The number actually placed decides on the popup, so a sign that found no room is not
  // explained.
  const int limits = AddLimits(draft, FeatureCount("limits", number), number, dice);
  if (Introduces("limits", number) && limits > 0) AddPopup(draft, _design["features"]["limits"]["popup"].get<int>());
  // Lanes where a block may stand: no traffic, not kept open by a mission, and lane 1 only while
  // lane 2 has no traffic, because the player swings out into it. On level 4 with traffic in lane
  // 3 and a goal mission these are 1, 2 and 4; with traffic in lane 2 as well, only 4.
  std::vector<int> blockLanes;
  for (int lane = 1; lane <= level; ++lane)
    if (std::find(traffic.begin(), traffic.end(), lane) == traffic.end() &&
        std::find(openLanes.begin(), openLanes.end(), lane) == openLanes.end() &&
        (lane > 1 || std::find(traffic.begin(), traffic.end(), 2) == traffic.end()))
      blockLanes.push_back(lane);
  AddBlocks(draft, FeatureCount("blocks", number), blockLanes, dice);
  if (number >= _design["features"]["notices"]["introduce"].get<int>() || parks) AddNotices(draft);
  // Cones close a lane the player never needs: beyond the lane it moves to around a block.
  std::vector<int> coneLanes;
  for (const int lane : blockLanes)
    if (lane >= 3) coneLanes.push_back(lane);
  AddPickups(draft, number, route, coneLanes, dice);
  // Lanes that carts and patrol cars must avoid on the far side; a passing mission adds lane 1,
  // where its convoy drives.
  std::vector<int> busy = traffic;
  if (mission == "passing") busy.push_back(1);
  AddRoadside(draft, number, busy, dice);

  std::string notes = "stage " + std::to_string(number) + ": " + mission + " on road level " + std::to_string(level);
  if (milestone) notes = "milestone: " + (*milestone)["notes"].get<std::string>() + "; " + notes;
  if (taughtAlone) notes += ", taught alone";
  // Rounded to tens before doubling: 87 becomes 90, and 180 at a milestone.
  int gold = static_cast<int>(std::lround(Ramp("gold", number) / 10.f)) * 10;
  if (milestone) gold *= 2;
  return draft.Source(notes, mission, TimeLimit(route, lightsOnRoute(route), bays), gold);
}

// Adds pieces until the length is reached, the lot is placed and no crossing is left, whichever
// takes longest. Every piece that is not straight is followed by a straight one, so bends and lots
// never touch.
void CurriculumDesigner::LayRoad(StageDraft& draft, int number, const RoadPlan& plan, DesignRandom& dice) const {
  const float length = plan.length;
  const std::string& lotPiece = plan.lotPiece;
  // Repeats are the weights: five straights to one entry for each special piece open at this
  // stage, so with a single such piece it comes up one time in six.
  std::vector<std::string> choices{"A2", "A2", "A4", "A4", "A4"};
  for (const nlohmann::json& piece : _design["pieces"]) {
    const std::string kind = piece["kind"].get<std::string>();
    // Square corners and S-bends are too tight for the outer lanes a lane mission sends the car to.
    const bool tight = kind == "B3" || kind == "B4" || kind[0] == 'F';
    if (number >= piece["from"].get<int>() && !(plan.gentle && tight)) choices.push_back(kind);
  }
  draft.AddPiece("A2");
  bool lotPlaced = lotPiece.empty();
  int crossingsLeft = plan.crossings;
  while (draft.RoadLength() < length || !lotPlaced || crossingsLeft > 0) {
    const std::string& previous = draft.kind(draft.pieceCount() - 1);
    if (!draft.IsStraight(draft.pieceCount() - 1)) {
      draft.AddPiece(previous[0] == 'D' ? "A4" : "A2");
      continue;
    }
    if (!lotPlaced && draft.RoadLength() > plan.lotFrom) {
      draft.AddPiece(lotPiece, plan.layout);
      lotPlaced = true;
      continue;
    }
    // A lot stage keeps its lights beyond the lot: the way in needs every lane crossed in time.
    const float nextCrossing = 90.f + 120.f * static_cast<float>(plan.crossings - crossingsLeft);
    // Crossings come due at 90, 210, 330 and so on. One that misses its 70 in 100 chance is tried
    // again after the next piece, so it moves further on but is not lost.
    if (crossingsLeft > 0 && lotPlaced && draft.RoadLength() > nextCrossing && dice.Chance(70)) {
      draft.AddPiece("C1");
      --crossingsLeft;
      continue;
    }
    const std::string kind = choices[dice.Below(static_cast<int>(choices.size()))];
    // A lot stage keeps its approach straight: the lot must come up at the arrows.
    draft.AddPiece(!lotPlaced && IsCurve(kind) ? "A2" : kind);
  }
  // The road closes on straights whatever came last, which leaves level ground for the goal and
  // its arrows.
  if (!draft.IsStraight(draft.pieceCount() - 1)) draft.AddPiece("A2");
  draft.AddPiece("A2");
  draft.AddPiece("A1");
}

// Returns the lanes that got cars, the same lane twice if it was drawn twice; callers only search
// the list. `lanes` must not be empty.
std::vector<int> CurriculumDesigner::AddTraffic(StageDraft& draft, int count, const std::vector<int>& lanes,
                                                DesignRandom& dice) const {
  std::vector<int> used;
  for (int i = 0; i < count; ++i) {
    const int lane = lanes[dice.Below(static_cast<int>(lanes.size()))];
    const bool bus = dice.Chance(25);
    std::vector<int> cars;
    // Car positions cover twice the road's length. On a road of 300 they stay below 540: a first
    // car at 100 with steps of 200 gives 100, 300 and 500.
    const float loop = 2.f * draft.RoadLength();
    for (float at = static_cast<float>(dice.Between(60, 140)); at < loop - 60.f;
         at += static_cast<float>(dice.Between(170, 280)))
      cars.push_back(Whole(at));
    if (cars.empty()) continue;
    draft.AddObject({{"name", "CarPath"},
                     {"lane", lane},
                     {"carType", bus ? "bus" : "car"},
                     {"speed", dice.Between(6, 8)},
                     {"cars", cars}});
    used.push_back(lane);
  }
  return used;
}

int CurriculumDesigner::AddLights(StageDraft& draft, DesignRandom& dice) const {
  int count = 0;
  for (int piece = 0; piece < draft.pieceCount(); ++piece) {
    if (draft.kind(piece) != "C1") continue;
    // The light stands 4 into the crossing. For a piece of length 20 starting at 200 that is 204,
    // and every lane is claimed from 174 to 234, so that blocks, pickups and cones placed later
    // keep clear of it.
    const float at = draft.Start(piece) + 4.f;
    Entry light = At("TrafficLight", at, 0);
    light["red"] = dice.Between(4, 6);
    light["green"] = dice.Between(6, 9);
    light["yellow"] = 2;
    light["awakeLength"] = 50 + 10 * dice.Below(2);
    light["signEndLength"] = -20;
    draft.AddObject(std::move(light));
    for (int lane = 1; lane <= draft.roadLevel(); ++lane) draft.Take(lane, at - 30.f, at + draft.Length(piece) + 10.f);
    ++count;
  }
  return count;
}

// Looks only at A4 pieces between the first and the last and passes over some by chance, so it may
// place fewer than `count`; the return value tells how many.
int CurriculumDesigner::AddLimits(StageDraft& draft, int count, int number, DesignRandom& dice) const {
  int placed = 0;
  for (int piece = 1; piece < draft.pieceCount() - 1 && placed < count; ++piece) {
    if (draft.kind(piece) != "A4" || !dice.Chance(60)) continue;
    const float at = draft.Start(piece) + 10.f;
    Entry limit = At("SpeedLimit", at, 0);
    // Below stage 300 the limit is 40 and no dice are thrown; from there on 40 comes up 40 times
    // in 100, otherwise 60.
    limit["limit"] = number < 300 || dice.Chance(40) ? 40 : 60;
    limit["signLength"] = 40;
    limit["signEndLength"] = -30;
    draft.AddObject(std::move(limit));
    ++placed;
  }
  return placed;
}

void CurriculumDesigner::AddBlocks(StageDraft& draft, int count, const std::vector<int>& lanes,
                                   DesignRandom& dice) const {
  // Also keeps the draw of a lane below from running on an empty list.
  if (lanes.empty()) return;
  for (int piece = 1; piece < draft.pieceCount() - 2 && count > 0; ++piece) {
    if (!draft.IsStraight(piece) || draft.Length(piece) < 40.f || !dice.Chance(60)) continue;
    // Stays 15 away from both ends of the piece, which is why pieces under 40 are passed over: a
    // piece of 40 leaves 15 to 25.
    const float at =
        draft.Start(piece) + static_cast<float>(dice.Between(15, static_cast<int>(draft.Length(piece)) - 15));
    const int lane = lanes[dice.Below(static_cast<int>(lanes.size()))];
    // A claimed spot is given up, not drawn again; the next piece gets its chance. A placed block
    // claims 30 either way in its lane, room to steer around it.
    if (!draft.IsFree(lane, at - 30.f, at + 30.f)) continue;
    draft.AddObject(At("4x4block", at, lane));
    draft.Take(lane, at - 30.f, at + 30.f);
    --count;
  }
}

void CurriculumDesigner::AddNotices(StageDraft& draft) const {
  for (int piece = 1; piece < draft.pieceCount(); ++piece) {
    const std::string& kind = draft.kind(piece);
    // Signs stand 30 before the piece they announce: a curve starting at 80 has its sign at 50.
    // Pieces starting before 42 get none, as the sign would fall within the first 12 of the road.
    const float at = draft.Start(piece) - 30.f;
    if (at < 12.f) continue;
    if (IsCurve(kind))
      draft.AddObject({{"name", "Notice"}, {"at", Whole(at)}, {"notice", TurnsLeft(kind) ? "left" : "right"}});
    if (kind[0] == 'D') draft.AddObject({{"name", "Notice"}, {"at", Whole(at)}, {"notice", "parking"}});
  }
}

void CurriculumDesigner::AddPickups(StageDraft& draft, int number, float routeEnd, const std::vector<int>& coneLanes,
                                    DesignRandom& dice) const {
  const std::pair<const char*, const char*> kinds[] = {
      {"coins", "Item_Coin"}, {"stars", "Item_Star"}, {"lives", "Item_Life"}};
  for (const auto& [feature, name] : kinds) {
    int count = FeatureCount(feature, number);
    // Twenty tries for each kind keep a crowded or short road from looping forever, at the price
    // of placing fewer than asked.
    for (int tries = 0; count > 0 && tries < 20; ++tries) {
      const int piece = dice.Below(draft.pieceCount());
      if (!draft.IsStraight(piece)) continue;
      const float at =
          draft.Start(piece) + static_cast<float>(dice.Between(5, static_cast<int>(draft.Length(piece)) - 5));
      // Pickups lie in lane 1, from 30 on and at least 15 before the end of the route, where the
      // run still passes them. A convoy has claimed lane 1 along its route, so none are put there.
      if (at < 30.f || at > routeEnd - 15.f || !draft.IsFree(1, at - 6.f, at + 6.f)) continue;
      draft.AddObject(At(name, at, 1));
      draft.Take(1, at - 6.f, at + 6.f);
      --count;
    }
  }
  // A closed lane marked by a row of cones, in a lane nothing on the player's side needs.
  int cones = coneLanes.empty() ? 0 : FeatureCount("cones", number);
  for (int piece = 1; piece < draft.pieceCount() - 1 && cones > 0; ++piece) {
    const int lane = coneLanes[dice.Below(static_cast<int>(coneLanes.size()))];
    const float from = draft.Start(piece) + 8.f;
    if (!draft.IsStraight(piece) || draft.Length(piece) < 40.f || !draft.IsFree(lane, from - 5.f, from + 30.f))
      continue;
    // A row holds up to five cones, 6 apart: from 108 they stand at 108, 114, 120, 126 and 132.
    // `cones` counts single cones across all rows, so the last row may be shorter.
    for (float at = from; at < from + 25.f && cones > 0; at += 6.f, --cones) draft.AddObject(At("Hit_Cone", at, lane));
    draft.Take(lane, from - 5.f, from + 30.f);
    // Together with the loop's own step this skips the next piece, so two rows are never on
    // neighbouring pieces.
    ++piece;
  }
}

void CurriculumDesigner::AddRoadside(StageDraft& draft, int number, const std::vector<int>& busy,
                                     DesignRandom& dice) const {
  std::vector<int> far;
  for (int lane = 1; lane <= draft.roadLevel(); ++lane)
    if (std::find(busy.begin(), busy.end(), lane) == busy.end()) far.push_back(lane);
  const float end = draft.DrivableEnd();
  const auto spot = [&](float from) {
    // The lower bound of 1 keeps the range valid on a road too short for it; the thing then stands
    // at `from`.
    return from + static_cast<float>(dice.Below(std::max(1, Whole(end - from - 20.f))));
  };
  // Carts and patrol cars run straight along their facing: a straight piece holds the whole run.
  std::vector<int> straights;
  for (int piece = 1; piece < draft.pieceCount() - 1; ++piece)
    if (draft.IsStraight(piece) && draft.Length(piece) >= 38.f) straights.push_back(piece);
  const auto mover = [&](const char* name, int speed, int wait, int distance) {
    const int piece = straights[dice.Below(static_cast<int>(straights.size()))];
    // The run starts 3 before the end of the piece and goes back towards its start. On a piece
    // from 100 to 140 a patrol car starts at 137 and gets to 107 with its distance of 30; the
    // minimum length of 38 holds that with 5 to spare.
    const float at = draft.Start(piece) + draft.Length(piece) - 3.f;
    const int lane = far[dice.Below(static_cast<int>(far.size()))];
    // Negative lanes are the far side, so claims there do not clash with the player's lane of the
    // same number. If the stretch is taken, this mover is left out.
    if (!draft.IsFree(-lane, at - static_cast<float>(distance) - 8.f, at + 8.f)) return;
    draft.Take(-lane, at - static_cast<float>(distance) - 8.f, at + 8.f);
    Entry entry = Oncoming(name, at, lane);
    entry["moveVelo"] = speed;
    entry["waitTime"] = wait;
    entry["distance"] = distance;
    draft.AddObject(std::move(entry));
  };
  // Both lists are drawn from by index, so neither may be empty.
  if (!far.empty() && !straights.empty()) {
    for (int i = FeatureCount("carts", number); i > 0; --i) mover("Cart", dice.Between(2, 4), 2, 25);
    for (int i = FeatureCount("patrols", number); i > 0; --i) mover("PatrolCar", dice.Between(3, 5), 3, 30);
  }
  // On the pavement beyond the kerb, facing the driver.
  const float pavement = LaneCentre(draft.roadLevel()) + 3.8f;
  for (int i = FeatureCount("billboards", number); i > 0; --i)
    draft.AddObject({{"name", "Billboard"}, {"at", Whole(spot(20.f))}, {"side", Tenths(pavement)}});
  // The count only switches the generator on; there is one however high it gets.
  if (FeatureCount("highway", number) > 0) draft.AddObject({{"name", "HighwayCarGenerator"}, {"far", 120}});
}

void CurriculumDesigner::AddPopup(StageDraft& draft, int kind) const {
  draft.AddObject({{"name", "NoticePopup"},
                   {"at", 15 + 5 * static_cast<int>(draft.DrivableEnd() > 0 && kind > 5)},
                   {"popup", kind}});
}

// Returns the goal's position as the length of the route. With a drivable end of 300 the goal is
// at 280 and the arrows at 240 and 260.
float CurriculumDesigner::AddGoal(StageDraft& draft) const {
  const float at = draft.DrivableEnd() - 20.f;
  draft.AddMission(At("ArrowMObject", at - 40.f, 1));
  draft.AddMission(At("ArrowMObject", at - 20.f, 1));
  draft.AddMission(At("GoalMObject", at, 0));
  return at;
}

// Estimates the drive needed to overtake the whole convoy. At a pace of 12, two cars at speed 4 on
// level 2 have the last one starting at 82: catching up takes 6 + 12 * 88 / 8 + 10 = 148, the
// swings 12 * 2 * 2 = 48, together 196. The pace must be above the cars' speed, or the division
// fails or turns negative.
float CurriculumDesigner::PassingRoute(int cars, float carSpeed, int roadLevel) const {
  // Catching the last car from 6 behind the first's start, and 12 more to be past it.
  const float last = 50.f + 32.f * static_cast<float>(cars - 1);
  const float catchUp = 6.f + _pace * (last + 12.f - 6.f) / (_pace - carSpeed) + 10.f;
  // Each overtaking swings out and back, more slowly across a wider road's traffic.
  const float secondsPerCar = 2.f + 1.5f * static_cast<float>(roadLevel - 2);
  return catchUp + _pace * secondsPerCar * static_cast<float>(cars);
}

float CurriculumDesigner::AddPassing(StageDraft& draft, int cars, bool tutorial, DesignRandom& dice) const {
  const int speed = dice.Between(4, 5);
  std::vector<int> starts;
  // The start of 50 and the gap of 32 are repeated in PassingRoute and must change together with
  // it.
  for (int i = 0; i < cars; ++i) starts.push_back(50 + 32 * i);
  Entry path{{"name", "CarMObject"}, {"lane", 1}, {"carType", "car"}, {"speed", speed}, {"cars", starts}};
  if (tutorial) path["tutorial"] = true;
  draft.AddMission(std::move(path));
  const float route = PassingRoute(cars, static_cast<float>(speed), draft.roadLevel());
  // Claims the convoy's lane and the overtaking lane over the whole route, so later steps that ask
  // IsFree put nothing in the way.
  draft.Take(1, 0.f, route);
  draft.Take(2, 0.f, route);
  return route;
}

float CurriculumDesigner::AddLane(StageDraft& draft, int steps, bool tutorial, DesignRandom& dice) const {
  std::vector<int> distances;
  float route = 30.f;
  for (int i = 0; i < steps; ++i) {
    distances.push_back(dice.Between(35, 50));
    // Distances of 40 and 50 make a route of 30 + 55 + 65 = 150.
    route += static_cast<float>(distances.back()) + 15.f;  // and the change over
  }
  Entry lane{{"name", "LaneMObject"}, {"laneDistances", distances}};
  if (tutorial) lane["tutorial"] = true;
  draft.AddMission(std::move(lane));
  return route;
}

// Needs the plan's piece on the road already and uses the first one found. LayRoad sees to that
// for drawn roads; a milestone's road has to list it itself. Returns a route that ends 40 into the
// lot.
float CurriculumDesigner::AddParking(StageDraft& draft, const nlohmann::json& plan, bool tutorial) const {
  int piece = 0;
  while (piece < draft.pieceCount() && draft.kind(piece) != plan["piece"].get<std::string>()) ++piece;
  const float lot = draft.Start(piece);
  const int level = draft.roadLevel();
  const float enterX = plan["enter"][0].get<float>(), enterZ = plan["enter"][1].get<float>();
  draft.AddObject({{"name", "ParkingGateExit"}, {"piece", piece}, {"lot", {enterX, enterZ, 90}}});
  draft.AddObject({{"name", "ParkingGateEnter"}, {"piece", piece}, {"lot", {enterX + 4.f, enterZ, 90}}});
  // Over to the outer lane just before the lot's way in.
  draft.AddMission(At("ArrowMObject", lot - 6.f * static_cast<float>(level - 2), std::max(1, level - 1)));
  // The wider the road, the earlier the arrows, as there are more lanes to cross. For a lot at 100
  // they stand at 100 and 113 on level 2, in lanes 1 and 2, and at 88 and 97 on level 4, in lanes
  // 3 and 4.
  draft.AddMission(At("ArrowMObject", lot + 13.f - 8.f * static_cast<float>(level - 2), level));
  for (const nlohmann::json& arrow : plan["arrows"])
    draft.AddMission({{"name", "ArrowMObject"}, {"piece", piece}, {"lot", arrow}});
  Entry bay{{"name", "ParkingMObject"}, {"piece", piece}, {"bay", plan["bay"]}};
  if (tutorial) bay["tutorial"] = true;
  draft.AddMission(std::move(bay));
  if (plan.contains("then")) draft.AddMission({{"name", "ParkingMObject"}, {"piece", piece}, {"bay", plan["then"]}});
  // Claims all lanes from 40 before the lot to its end, so the way in stays open.
  for (int lane = 1; lane <= level; ++lane) draft.Take(lane, lot - 40.f, lot + draft.Length(piece));
  return lot + 40.f;
}

// Rounded up to whole seconds. A route of 600 at a pace of 12, with 2 lights, 1 bay and a margin
// of 5, gives 50 + 8 + 20 + 10 + 5 = 93.
int CurriculumDesigner::TimeLimit(float route, int lights, int bays) const {
  // A clean drive at the design's pace, waiting out half the lights, leaves the third star's 10 s
  // and the margin; a crash, a wrong turn or a dawdle costs the star.
  return static_cast<int>(std::ceil(route / _pace + 4.f * static_cast<float>(lights) + 20.f * static_cast<float>(bays) +
                                    10.f + _starMargin));
}

nlohmann::ordered_json CurriculumDesigner::Challenge() const {
  // Five missions on one road; the loader keeps one at random. Coins line lane 1 all the way.
  DesignRandom dice(_seed, 0, "challenge");
  StageDraft draft(*_catalog, 3);
  for (const char* kind : {"A2", "A4", "D1", "A4", "A2", "A4", "A2", "A1"})
    draft.AddPiece(kind, std::string(kind) == "D1" ? 1 : 0);
  AddGoal(draft);
  AddPassing(draft, 2, false, dice);
  AddLane(draft, 2, false, dice);
  draft.AddMission(At("GoalMObject", 200.f, 0));
  // Searches this fixed road for the piece named by the design's first parking plan, so that plan
  // has to name one of the pieces listed above.
  AddParking(draft, _design["parking"][0], false);
  AddNotices(draft);
  // Runs after the missions so that IsFree leaves out the stretches they claimed.
  for (float at = 40.f; at < draft.DrivableEnd() - 30.f; at += 25.f)
    if (draft.IsFree(1, at - 1.f, at + 1.f)) draft.AddObject(At("Item_Coin", at, 1));
  return draft.Source("the challenge: one of five missions kept at random, coins along lane 1", "goal", 0, 0);
}

nlohmann::ordered_json CurriculumDesigner::Race(int number) const {
  // Races run on the match clock: the whole drive fits well inside it at the design's pace.
  DesignRandom dice(_seed, number, "race");
  // Road level 2 for races up to 10, level 3 up to 20, level 4 beyond.
  const int level = number <= 10 ? 2 : number <= 20 ? 3 : 4;
  StageDraft draft(*_catalog, level);
  // Feature ramps and piece choices go by stage number, so a race borrows one: race 5 is furnished
  // like stage 161, race 30 like stage 911.
  const int stageLike = 11 + number * 30;
  const int crossings = number >= 10 ? 1 : 0;
  // The clock of a match, less the third star's 10 s, the margin and the lights, at the pace.
  const float budget =
      (60.9f - 10.f - _starMargin - 4.f * static_cast<float>(crossings)) * _design["racePace"].get<float>();
  // The shorter of two lengths: one growing by 6 a race, and the budget less 60. With a race pace
  // of 12 and a margin of 5, race 10 has a budget of 41.9 * 12 = 502.8, so its own 280 holds.
  LayRoad(draft, stageLike,
          {std::min(budget - 60.f, 220.f + 6.f * static_cast<float>(number)), crossings, "", 0, 0, false}, dice);
  AddGoal(draft);
  std::vector<int> lanes;
  for (int lane = 2; lane <= level; ++lane) lanes.push_back(lane);
  // No road blocks: a race reads the car-path info of the stage with its number.
  AddTraffic(draft, std::min(3, number / 6), lanes, dice);
  AddLights(draft, dice);
  AddLimits(draft, number / 15, stageLike, dice);
  AddNotices(draft);
  // All lanes from 2 up count as busy whether or not they got traffic, which leaves carts and
  // patrol cars the far lane 1.
  AddRoadside(draft, stageLike, lanes, dice);
  return draft.Source("race " + std::to_string(number) + " of 30", "goal", 0, 0);
}

// Puts each object and mission on a line of its own, so a change to one shows as one changed line;
// other values, and empty lists, stay on their key's line. Keys keep their order and are written
// without escaping, so they must be plain names.
std::string CurriculumDesigner::SourceText(const nlohmann::ordered_json& source) {
  std::string out = "{\n";
  bool first = true;
  for (const auto& [key, value] : source.items()) {
    out += first ? "" : ",\n";
    first = false;
    out += "  \"" + key + "\": ";
    if ((key != "objects" && key != "missions") || value.empty()) {
      out += value.dump();
      continue;
    }
    out += "[\n";
    for (size_t i = 0; i < value.size(); ++i) out += "    " + value[i].dump() + (i + 1 < value.size() ? ",\n" : "\n");
    out += "  ]";
  }
  return out + "\n}\n";
}

}  // namespace holm
