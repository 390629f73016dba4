/*
 * Turns a subcommand into staged scenes and PNG files. Run parses the arguments and hands them to
 * one function per subject, which opens a LookStudio, fills it through a RoadLayout or CarLineup
 * and shoots from fixed or given views. Results are gathered with &=, which still makes the call
 * after an earlier failure, so one bad picture costs the exit code but not the pictures after it.
 * The camera subcommand goes another way: it runs the whole game in an App with a ShotDirector
 * added.
 */
#include "Looks.h"

#include <cstdio>
#include <memory>

#include "CarLineup.h"
#include "LookStudio.h"
#include "RoadLayout.h"
#include "ShotDirector.h"
#include "app/GameComponents.h"
#include "engine/app/launch/App.h"
#include "engine/render/Animator.h"
#include "game/world/SpeedLimitObject.h"
#include "game/world/TrafficLightObject.h"

namespace holm {

namespace {

constexpr LookStudio::Lens kRoadLens{50, 1200};
// A narrower field of view than the roads get, 32 against 50, which flattens perspective on a
// single car.
constexpr LookStudio::Lens kCarLens{32, 600};

const std::vector<std::string> kPlayerCars = {
    "Car_Compact1", "Car_Compact4", "Car_Compact2", "Car_Hybrid1", "Car_Pickup1",  "Car_Pickup2",
    "Car_Pickup3",  "Car_Sedan1",   "Car_Compact6", "Car_Taxi1",   "Car_Compact3", "Car_Sedan2",
    "Car_Sedan3",   "Car_SUV1",     "Car_Compact5", "Car_Hybrid2", "Car_Sedan4",   "Car_Van1"};

std::vector<std::string> Buses() {
  std::vector<std::string> names;
  // Pads to two digits: Bus_01 to Bus_09, then Bus_10 to Bus_16.
  for (int i = 1; i <= 16; ++i) names.push_back((i < 10 ? "Bus_0" : "Bus_") + std::to_string(i));
  return names;
}

std::string LevelTag(int level) { return "L" + std::to_string(level) + "-"; }

// The traffic-rule objects on a straight road: a light 60 along, turned to yellow and then red; a
// speed limit with its camera at 140; a gate beside the carriageway at 30; a crossing checkpoint at 185.
bool DressWithRules(RoadLayout& road, int level) {
  GameObject* light = road.PlaceAlong("Prefabs/InGame/Object/TrafficLight", 60);
  GameObject* limit = road.PlaceAlong("Prefabs/InGame/Object/SpeedLimit", 140);
  // The sideways offset grows with the level: 8.7 at level 2, 12.7 at 3 and 16.7 at 4.
  GameObject* gate = road.PlaceAlong("Prefabs/InGame/Object/Gate", 30, Vec3(4.f * level + 0.7f, 0, 0));
  GameObject* cross = road.PlaceAlong("Prefabs/InGame/MissionObject/CrossMObject", 185);
  auto* rule = light ? light->GetComponent<TrafficLightObject>() : nullptr;
  auto* sign = limit ? limit->GetComponent<SpeedLimitObject>() : nullptr;
  auto* arm = gate ? gate->GetComponentInChildren<Animator>() : nullptr;
  // Checked before any component is touched: a template that could not be placed and one without
  // its component both end here.
  if (!rule || !sign || !arm || !cross) return false;
  rule->awakeLength = 40;
  rule->LaneSet();
  rule->OnMarkerPassed(false);
  // Level 2 gets 40, level 3 gets 60 and any other level 80, so the pictures show different signs.
  sign->limitSpeed = level == 2 ? 40.f : level == 3 ? 60.f : 80.f;
  sign->LaneSet();
  // Only level 3 asks for an open gate; the other levels show it shut.
  arm->SetBool("isOpen", level == 3);
  return true;
}

// Guides and the goal on the first straight; on the lot piece gates across the driveway, a mission
// space with a car parked in it, a second one with the tutorial target and a turntable with a car.
bool DressWithParking(RoadLayout& road, int level) {
  const float lane1 = 2.7f;
  // Sideways distance to the driveway, again by level: 14.2 at level 2 and 22.2 at level 4. The
  // exit gate stands 3.5 nearer the road.
  const float drive = 4.f * level + 0.7f + 5.5f;
  struct Spot {
    const char* path;
    int piece;
    Vec3 at;
    float yaw;
    const char* anchor;
  };
  // Positions are in the space of the piece, or of the anchor under it when one is named. Piece 1
  // is the straight and piece 2 the lot, so this table depends on the order of kinds that Parking
  // builds.
  const Spot spots[] = {
      {"Object/Notice", 1, {0, 0, 8}, 0, nullptr},
      {"MissionObject/ArrowMObject", 1, {lane1, 0, 22}, 0, nullptr},
      {"MissionObject/GoalMObject", 1, {0, 0, 34}, 0, nullptr},
      {"Object/Object_TutorialTarget", 1, {lane1 + 4, -1.9f, 16}, 0, nullptr},
      {"Object/ParkingGateEnter", 2, {drive, 0, 20}, 90, nullptr},
      {"Object/ParkingGateExit", 2, {drive - 3.5f, 0, 20}, 90, nullptr},
      {"MissionObject/ParkingMObject", 2, {0, 0, 0}, 0, "ParkingArea/P001/Bay05"},
      {"Object/Car_Sedan1", 2, {0, 0, 0.2f}, 0, "ParkingArea/P001/Bay05"},
      {"MissionObject/ParkingMObject", 2, {0, 0, 0}, 0, "ParkingArea/P001/Bay08"},
      {"MissionObject/ParkingMObject_Turn", 2, {0, 0, -4}, 90, "ParkingArea"},
      {"Object/Car_Compact1", 2, {0, 0, -4}, 60, "ParkingArea"},
      {"Object/Object_TutorialTarget", 2, {0, 0, 0}, 0, "ParkingArea/P001/Bay08"},
  };
  bool all = true;
  // Goes on after a missing template, so the rest of the scene is still there to photograph.
  for (const Spot& spot : spots)
    all &= road.PlaceOnPiece(std::string("Prefabs/InGame/") + spot.path, spot.piece, spot.at, spot.yaw, spot.anchor) !=
           nullptr;
  return all;
}

}  // namespace

int Looks::Run(const std::vector<std::string>& args) {
  // Taken out before LookOptions::Parse because its arguments follow the game's own command line;
  // the subcommand word itself is dropped.
  if (!args.empty() && args[0] == "camera") return Camera({args.begin() + 1, args.end()});
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(LookOptions::Usage().c_str(), stdout);
    return 0;
  }
  std::string error;
  const std::optional<LookOptions> options = LookOptions::Parse(args, error);
  // An empty argument list also comes through LookOptions::Parse, as the checks above skip it.
  if (!options) {
    std::fprintf(stderr, "holm_look: %s\n%s", error.c_str(), LookOptions::Usage().c_str());
    return AppOptions::kBadCommandLine;
  }
  switch (options->subject) {
    case LookSubject::Roads:
      return Roads(*options);
    case LookSubject::Cars:
      return Cars(*options);
    case LookSubject::Rules:
      return Rules(*options);
    case LookSubject::Parking:
      return Parking(*options);
  }
  return AppOptions::kBadCommandLine;
}

int Looks::Roads(const LookOptions& options) {
  std::unique_ptr<LookStudio> studio = LookStudio::Open(options, kRoadLens);
  // No message is needed here, since Open has already written one to stderr.
  if (!studio) return 1;
  // Keeps a reference to the studio, so it is declared after it and destroyed before it.
  RoadLayout road(*studio);
  bool all = true;
  for (const LookRoad& layout : options.roads) {
    all &= road.Build(layout);
    // Every view is shot over every road; the level in the file name tells them apart, as in
    // "roads-L4-" plus the view's name.
    for (const LookView& view : options.views)
      all &= road.Shoot(view, "roads-" + LevelTag(layout.level) + view.name + ".png");
  }
  return all ? 0 : 1;
}

int Looks::Cars(const LookOptions& options) {
  std::unique_ptr<LookStudio> studio = LookStudio::Open(options, kCarLens);
  if (!studio) return 1;
  CarLineup lineup(*studio);
  bool all = true;
  const std::vector<std::string> buses = Buses();
  for (const auto* list : {&kPlayerCars, &buses})
    for (const std::string& name : *list) all &= lineup.ShootOne(name, name + ".png");
  all &= lineup.ShootLamps("Car_Hybrid2", "lamps.png");
  all &= lineup.ShootGhost("Car_Sedan1", "ghost.png");
  // 18 cars in rows of 6 make three rows. The 16 buses make four rows of 4, with 14 between rows
  // where cars have 7.
  all &= lineup.ShootGrid(kPlayerCars, 6, 3.4f, 7.f, "cars.png");
  all &= lineup.ShootGrid(buses, 4, 4.5f, 14.f, "buses.png");
  return all ? 0 : 1;
}

int Looks::Rules(const LookOptions& options) {
  std::unique_ptr<LookStudio> studio = LookStudio::Open(options, kRoadLens);
  if (!studio) return 1;
  RoadLayout road(*studio);
  bool all = true;
  for (int level : {2, 3, 4}) {
    // Start piece, then 40 + 40 + 80 + 40: the light at 60, the limit's camera at 140.
    all &= road.Build({level, {"_A2", "_A2", "_A4", "_A2"}});
    // Stops the whole run, unlike a failed shot: without these objects the views below would have
    // nothing to show.
    if (!DressWithRules(road, level)) return 1;
    // 90 frames at 60 per second are 1.5 seconds, run after the dressing and before the first shot
    // so the changes have played out.
    studio->Step(90);  // yellow, then red; the gate swings
    // Pieces: 0 start, 1 and 2 the first straights, 3 the long one, 4 the last.
    const LookView views[] = {{"light", 2, {2.7f, 3.2f, -18}, {3.f, 3.f, 12}},
                              {"limit", 3, {2.7f, 3.2f, 12}, {5.f, 2.5f, 60}},
                              {"gate", 1, {2.7f, 3.2f, -18}, {4.f * level, 1.f, 0}},
                              {"cross", 4, {2.7f, 3.2f, -10}, {3.f, 0.f, 25}}};
    // The views are made anew for each level because the gate's target moves with it: 8, 12 and 16
    // to the side.
    for (const LookView& view : views) all &= road.Shoot(view, "rules-" + LevelTag(level) + view.name + ".png");
  }
  return all ? 0 : 1;
}

int Looks::Parking(const LookOptions& options) {
  std::unique_ptr<LookStudio> studio = LookStudio::Open(options, kRoadLens);
  if (!studio) return 1;
  RoadLayout road(*studio);
  // These do not depend on the level, so both roads are seen from the same places and can be
  // compared.
  const LookView views[] = {
      {"approach", 1, {2.7f, 1.6f, -12}, {2.7f, 1.2f, 20}},
      {"goal", 1, {-6, 5, 14}, {0, 2, 34}},
      {"lot", 2, {-2, 30, -10}, {16, 0, 20}},
      {"bay", 2, {6, 9, 8}, {20, 0, 20}},
  };
  bool all = true;
  for (int level : {2, 4}) {
    all &= road.Build({level, {"_A2", "_D1", "_A2"}});
    all &= DressWithParking(road, level);
    // One frame wakes the objects just placed before they are photographed.
    studio->Step();
    for (const LookView& view : views) all &= road.Shoot(view, LevelTag(level) + view.name + ".png");
  }
  return all ? 0 : 1;
}

int Looks::Camera(std::vector<std::string> args) {
  ShotPlan plan;
  std::string error;
  // Reads the shot options first; AppOptions::Parse then works on the same list, so the order of
  // the two matters.
  if (!ShotPlan::Extract(args, plan, error)) {
    std::fprintf(stderr, "holm_look camera: %s\n", error.c_str());
    return AppOptions::kBadCommandLine;
  }
  const auto parsed = AppOptions::Parse(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "holm_look camera: %s\n", parsed.error.c_str());
    return AppOptions::kBadCommandLine;
  }
  // Prints both usages, because this subcommand accepts options of both kinds.
  if (parsed.options.help) {
    std::fputs((LookOptions::Usage() + "\nHOLMTRACE-OPTIONS:\n" + AppOptions::Usage()).c_str(), stdout);
    return 0;
  }
  App app(parsed.options, {HOLM_ASSETS_DIR, HOLM_GENERATED_ASSETS_DIR});
  // A failed PrepareGame is reported as an unknown stage and counts as a bad command line, before
  // the director is added or a frame runs.
  if (!PrepareGame(app)) {
    std::fprintf(stderr, "holm_look camera: %s\n", NoSuchStage("--stage", parsed.options.stage).c_str());
    return AppOptions::kBadCommandLine;
  }
  // The app takes ownership of the director, which gets the plan read above.
  app.AddSystem(std::make_unique<ShotDirector>(plan));
  return app.Run();
}

}  // namespace holm
