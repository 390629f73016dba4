// A mission parking space: when the car stands correctly, its colours, the gear lever in park, the
// turntable, its distance report and its tutorial target.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ParkingFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "game/data/MetaInfo.h"
#include "game/world/ParkingArea.h"

using namespace holm;
using namespace holm::parkingtest;

namespace {

constexpr const char* kSpace = "Prefabs/InGame/MissionObject/ParkingMObject";
const Vec3 kSpaceAt{20, 0, 10};

// Every renderer the colouring pass reaches (all but the cue's), with the material it draws with.
std::vector<std::pair<std::string, const Material*>> Colours(GameObject& space) {
  std::vector<std::pair<std::string, const Material*>> out;
  // The `true` takes in renderers on inactive objects too, so a hidden arrow or line is checked as
  // well.
  for (MeshRenderer* r : space.GetComponentsInChildren<MeshRenderer>(true))
    if (std::string path = r->gameObject().transform().PathName(); path.find("/Cue/") == std::string::npos)
      out.push_back({path, r->sharedMaterial().get()});
  return out;
}

// Checks by renderer path: a path ending in "light_quad" must have the line material, the rest the
// ground material. The comparison is by pointer, so it relies on LoadMaterial handing out the same
// instance that the space's renderers use.
void ExpectColours(GameObject& space, bool parked) {
  const auto line = RenderAssets::LoadMaterial(parked ? "Materials/Line_G" : "Materials/Line_Y");
  const auto ground = RenderAssets::LoadMaterial(parked ? "Materials/Line_BG" : "Materials/Line_BY");
  const auto colours = Colours(space);
  // Without a minimum the loop below would pass on an empty list. A failed ASSERT here leaves this
  // helper, not the calling test.
  ASSERT_GE(colours.size(), 3u);
  for (const auto& [path, material] : colours) {
    const bool isLine = path.ends_with("light_quad");
    EXPECT_EQ(material, isLine ? line.get() : ground.get()) << path << (parked ? " parked" : " normal");
  }
}

class ParkingAreaTest : public ParkingTest {
 protected:
  void SetUp() override {
    ParkingTest::SetUp();
    space = Place(kSpace, missionGroup, kSpaceAt);
    area = space->GetComponent<ParkingArea>();
    Settle();
  }

  GameObject* space = nullptr;
  ParkingArea* area = nullptr;
};

TEST_F(ParkingAreaTest, TheTemplateIsAJudgedSpaceWithItsArrowFirst) {
  ASSERT_NE(area, nullptr);
  EXPECT_FALSE(area->isRotate);
  EXPECT_EQ(space->transform().GetChild(0)->gameObject().name, "Arrow");
  EXPECT_TRUE(space->transform().GetChild(0)->gameObject().activeSelf()) << "isDirection shows the arrow";
  ExpectColours(*space, false);
}

TEST_F(ParkingAreaTest, StandsCorrectlyOnlyWithFourProbesInsideFacingTheSpacesWay) {
  // A wide trigger, so every probe is inside at every angle and only the direction decides.
  space->GetComponent<BoxCollider>()->SetSize({7, 2, 7});
  struct Case {
    const char* name;
    float spaceYaw, carYaw;
    bool isDirection;
    bool correct;
  };
  // The outcome follows the angle between the two headings. 89 degrees still has a small forward
  // part (cosine 0.017) and passes; 127 - 37 = 90 and 110 - 200 = -90 have none and fail, so
  // exactly across counts as wrong. With isDirection off, even 180 passes.
  for (const Case& c :
       {Case{"straight in", 0, 0, true, true}, Case{"89 degrees", 0, 89, true, true},
        Case{"exactly across", 0, 90, true, false}, Case{"backwards", 0, 180, true, false},
        Case{"across the other way", 0, 270, true, false}, Case{"exactly across a turned space", 37, 127, true, false},
        Case{"across a turned space the other way", 200, 110, true, false},
        Case{"backwards, any way", 0, 180, false, true}}) {
    SCOPED_TRACE(c.name);
    area->isDirection = c.isDirection;
    // The car leaves before the space is turned, so the probes enter afresh and the count starts
    // from zero for each case.
    DriveTo(kSpaceAt + Vec3(0, 0, 40));
    space->transform().SetRotation(Math::Euler(0, c.spaceYaw, 0));
    // Drops the reports of the drive away, so the last one below belongs to this case.
    reports->missions.clear();
    DriveTo(kSpaceAt, c.carYaw);
    // The probes sit about 2.06 m from the car's centre (0.74 across, 1.92 along), within the
    // trigger's 3.5 m half-side at any yaw. The count is therefore 4 in the wrong cases too.
    EXPECT_EQ(area->triggerEnterCount, 4);
    EXPECT_EQ(area->targetInCollider(), c.correct);
    ASSERT_FALSE(reports->missions.empty());
    EXPECT_EQ(reports->missions.back(), (MissionReport{c.correct, false}));
    ExpectColours(*space, c.correct);
  }
}

TEST_F(ParkingAreaTest, ThreeProbesInsideIsNotStandingCorrectly) {
  // The real bay: one probe sticks out past the side line.
  carObject->transform().Find("Car_Collider")->GetChild(0)->SetLocalPosition({-2, 0.3f, kProbeZ});
  DriveTo(kSpaceAt);
  // Child 0 is the front left probe, the first that MakeCar creates. At x = -2 its 0.2 m box ends
  // at -1.9, well past the side line at -1.3, while the other three stay inside.
  EXPECT_EQ(area->triggerEnterCount, 3);
  EXPECT_FALSE(area->targetInCollider());
  ExpectColours(*space, false);
}

TEST_F(ParkingAreaTest, LeavingAfterStandingCorrectlyRestoresEveryLineAlsoNestedOnes) {
  DriveTo(kSpaceAt);
  EXPECT_EQ(reports->missions.back(), (MissionReport{true, false}));
  ExpectColours(*space, true);
  DriveTo(kSpaceAt + Vec3(0, 0, 3));
  EXPECT_EQ(reports->missions.back(), (MissionReport{false, false}));
  // 3 m forward puts the front probes at 1.92 + 3 = 4.92, past the end line at 2.75, and the rear
  // ones at -1.92 + 3 = 1.08, still inside.
  EXPECT_EQ(area->triggerEnterCount, 2);
  ExpectColours(*space, false);
  DriveTo(kSpaceAt + Vec3(0, 0, 40));
  EXPECT_EQ(area->triggerEnterCount, 0);
}

TEST_F(ParkingAreaTest, ParkWhileHalfOutsideClearsNothing) {
  // The lever is in park before the car arrives, so the two probes left outside are what holds the
  // clear back.
  gear->state = ParkingArea::kGearPark;
  DriveTo(kSpaceAt + Vec3(0, 0, 3));
  engine.RunFrames(30);
  EXPECT_EQ(reports->Clears(), 0);
  EXPECT_EQ(space->transform().parent(), &missionGroup->transform());
}

TEST_F(ParkingAreaTest, ParkWhileStandingCorrectlyClearsOnceLeavingTheGroup) {
  // The space is destroyed during this test, which leaves `space` and `area` dangling; after the
  // clear, look at the handle and the reports instead.
  Handle<GameObject> alive(space);
  DriveTo(kSpaceAt);
  ASSERT_TRUE(alive);
  // Standing correctly does not finish the mission by itself; the space is still in its group
  // until the lever goes to park.
  EXPECT_EQ(missionGroup->transform().childCount(), 1);
  gear->state = ParkingArea::kGearPark;
  // A single frame is enough for the clear. The 30 frames after it show that no second one
  // follows.
  engine.Frame(1 / 60.f);
  EXPECT_FALSE(alive);
  engine.RunFrames(30);
  EXPECT_EQ(reports->Clears(), 1);
  EXPECT_EQ(reports->missions.back(), (MissionReport{false, true}));
  EXPECT_EQ(reports->clearGroupSizes, std::vector<int>{0}) << "out of the group before the report";
}

TEST_F(ParkingAreaTest, ATurntableTurnsWithTheParkedCarAndKeepsItsColours) {
  // The plain space from SetUp stands on the same spot and would count the same probes and add its
  // own reports.
  DestroyImmediate(space);
  space = Place("Prefabs/InGame/MissionObject/ParkingMObject_Turn", missionGroup, kSpaceAt);
  area = space->GetComponent<ParkingArea>();
  ASSERT_TRUE(area->isRotate);
  ASSERT_NE(space->transform().Find("Disc"), nullptr);
  // The car stands a little off centre. On the exact centre its position would not change, and a
  // turn about the car's own middle could not be told from one about the space's.
  const Vec3 carAt = kSpaceAt + Vec3(0.2f, 0, 0.3f);
  DriveTo(carAt);
  ASSERT_TRUE(area->targetInCollider());
  reports->missions.clear();

  gear->state = ParkingArea::kGearPark;
  const int frames = 120;
  engine.RunFrames(frames);
  // 120 frames are two seconds, so the expected turn is twice the speed. It is compared directly
  // with an Euler angle and so has to stay below a full circle.
  const float turned = ParkingArea::kTurnDegreesPerSecond * frames / 60.f;
  EXPECT_NEAR(space->transform().eulerAngles().y, turned, 0.2f);
  EXPECT_NEAR(carObject->transform().eulerAngles().y, turned, 0.2f);
  // The car's offset from the centre is turned by the same angle as the disc, then added back to
  // the centre.
  const Vec3 expected = kSpaceAt + Math::AngleAxis(turned, Math::Up) * (carAt - kSpaceAt);
  EXPECT_LT(glm::length(carObject->transform().position() - expected), 0.02f) << "turned about the space's centre";
  EXPECT_EQ(space->transform().parent(), &missionGroup->transform()) << "a turntable is never done";
  // Since the turntable stays in its group, the clear is reported again on each frame the car
  // stands in park.
  EXPECT_EQ(reports->Clears(), frames);
  EXPECT_EQ(Colours(*space).front().second, RenderAssets::LoadMaterial("Materials/Line_Y").get());
}

TEST_F(ParkingAreaTest, ReportsTheStraightDistanceToTheCarEveryPeriod) {
  DriveTo(kSpaceAt + Vec3(0, 0, -30));
  // Reports made while the car was still elsewhere carry other distances and would fail the loop
  // below.
  reports->distances.clear();
  engine.RunFrames(60);
  ASSERT_GE(reports->distances.size(), 4u);
  // One second holds five periods of 0.2 s, but where the running period stood at the clear
  // decides whether the fifth report still falls inside, so four are accepted.
  ASSERT_LE(reports->distances.size(), 5u);
  for (const DistanceReport& r : reports->distances) {
    EXPECT_NEAR(r.distance, 30, 1e-3f);
    EXPECT_FLOAT_EQ(r.timeDelay, 0.2f);
  }
}

TEST_F(ParkingAreaTest, TheTutorialTargetIsPlacedOnceAndTheArrowFollowsTheDirectionFlag) {
  GameObject* tutorial = Place(kSpace, missionGroup, kSpaceAt + Vec3(10, 0, 0));
  // The flags are set before the first frame runs on the new copies, so the spaces start with them
  // in place.
  tutorial->GetComponent<ParkingArea>()->isTutorial = true;
  GameObject* free = Place(kSpace, missionGroup, kSpaceAt + Vec3(-10, 0, 0));
  free->GetComponent<ParkingArea>()->isDirection = false;
  engine.RunFrames(20);
  // Children are counted by name because Find would not tell one target from several; 20 frames
  // give a repeated placement time to show.
  int targets = 0;
  for (Transform* child : tutorial->transform().children())
    targets += child->gameObject().name == "Object_TutorialTarget";
  EXPECT_EQ(targets, 1);
  EXPECT_EQ(space->transform().Find("Object_TutorialTarget"), nullptr);
  EXPECT_FALSE(free->transform().GetChild(0)->gameObject().activeSelf());
}

TEST_F(ParkingAreaTest, ASpaceSwitchedOffForgetsTheProbesAndCountsThemAgainWhenBack) {
  DriveTo(kSpaceAt);
  space->SetActive(false);
  // The car drives out while the space is off. Had the old count of 4 survived, the return would
  // bring it to 8 instead of 4.
  DriveTo(kSpaceAt + Vec3(0, 0, 40));
  space->SetActive(true);
  DriveTo(kSpaceAt);
  EXPECT_EQ(area->triggerEnterCount, 4);
  EXPECT_TRUE(area->targetInCollider());
}

// Every player car with its own parking probes from the car table, and the half-size of its body
// from its template's hull.
struct CarProbes {
  std::string name;
  // Positions local to "Car_Collider", in the order ParkingAreaList1 to ParkingAreaList4.
  std::vector<Vec3> probes;
  Vec2 halfBody;  // x across, y along
};

std::vector<CarProbes> EveryCarsProbes() {
  // Reads the JSON straight from the source tree. A missing or broken file makes the parser throw,
  // which fails the test.
  auto read = [](const std::string& path) {
    std::ifstream in(std::filesystem::path(HOLM_SOURCE_DIR) / "assets" / (path + ".json"));
    return nlohmann::json::parse(in);
  };
  const nlohmann::json table = read("Json/parserData/Car_Table_List");
  std::vector<CarProbes> cars;
  // A car added to playerCarList needs four probe entries in the table and a template of the same
  // name.
  for (const char* name : MetaInfo::playerCarList) {
    CarProbes probes{name, {}, Vec2(0)};
    for (int k = 1; k <= 4; ++k) {
      const auto& p = table[name]["ParkingAreaList" + std::to_string(k)];
      probes.probes.emplace_back(p[0], p[1], p[2]);
    }
    const nlohmann::json car = read(std::string("Prefabs/InGame/Object/") + name);
    // The hull must stay the first component in the car's template, as it is found by index and
    // not by type.
    const nlohmann::json& hull = car["components"][0]["size"];
    probes.halfBody = Vec2(hull[0].get<float>() / 2, hull[2].get<float>() / 2);
    cars.push_back(probes);
  }
  return cars;
}

TEST_F(ParkingAreaTest, ACarThatLooksInsideIsInsideAndOneThatSticksOutIsNot) {
  // Half the bay's width and length in metres; the offsets below are measured from these lines.
  constexpr float kHalfBayWidth = 1.3f, kHalfBayLength = 2.75f;
  struct Case {
    const char* name;
    float across, along, yaw;  // offsets from the bay's centre, m and degrees
    bool inside;
  };
  for (const CarProbes& c : EveryCarsProbes()) {
    Transform* probes = carObject->transform().Find("Car_Collider");
    // Only the probes change from car to car. The fixture's hull stays as it is, and the car's
    // real half-size serves to work out the offsets.
    for (int k = 0; k < 4; ++k) probes->GetChild(k)->SetLocalPosition(c.probes[k]);
    // The body over the line by `over`: a little still looks inside from above, a good part does not.
    auto across = [&](float over) { return kHalfBayWidth - c.halfBody.x + over; };
    // Moves the car until its body ends `over` metres past the line. For a body 4.4 m long, half
    // 2.2, along(0.8) = 2.75 - 2.2 + 0.8 = 1.35, which puts its end at 3.55, 0.8 past 2.75.
    auto along = [&](float over) { return kHalfBayLength - c.halfBody.y + over; };
    const float outAcross = across(0.6f), outAlong = along(0.8f);
    for (const Case& k :
         {Case{"centred", 0, 0, 0, true}, Case{"0.3 right", 0.3f, 0, 0, true}, Case{"0.3 left", -0.3f, 0, 0, true},
          Case{"0.3 forward", 0, 0.3f, 0, true}, Case{"0.3 back", 0, -0.3f, 0, true}, Case{"turned 5", 0, 0, 5, true},
          Case{"turned -5", 0, 0, -5, true}, Case{"0.3 right, forward, turned 5", 0.3f, 0.3f, 5, true},
          Case{"0.3 left, back, turned -5", -0.3f, -0.3f, -5, true},
          Case{"0.3 right, back, turned -5", 0.3f, -0.3f, -5, true},
          Case{"a tyre on the side line", across(0.25f), 0, 0, true},
          Case{"the bumper on the end line", 0, along(0.35f), 0, true},
          Case{"sticking out at the side", outAcross, 0, 0, false},
          Case{"sticking out at the end", 0, outAlong, 0, false},
          Case{"sticking out at the front", 0, -outAlong, 0, false}}) {
      SCOPED_TRACE(c.name + ", " + k.name);
      // Takes the probes out of the space between cases, so each count is made from fresh entries.
      DriveTo(kSpaceAt + Vec3(0, 0, 40));
      DriveTo(kSpaceAt + Vec3(k.across, 0, k.along), k.yaw);
      EXPECT_EQ(area->targetInCollider(), k.inside) << area->triggerEnterCount << " probes inside";
    }
  }
}

TEST_F(ParkingAreaTest, TheCueShowsTheEdgesACarSticksOutOverAndTheArrowWhenItFacesTheWrongWay) {
  struct Case {
    const char* name;
    Vec3 offset;
    float yaw;
    const char* shown;  // initials of the cue parts lit: Left, Right, Front, Back, Arrow
  };
  // The letters come out in the order of this list, so expected strings must follow it: "RF", not
  // "FR". A cue part that is not found counts as unlit.
  const auto lit = [&] {
    std::string out;
    for (const char* part : {"Left", "Right", "Front", "Back", "Arrow"})
      if (Transform* t = space->transform().Find(std::string("Ground/Cue/") + part); t && t->gameObject().activeSelf())
        out += part[0];
    return out;
  };
  // At 1.0 across, the right probes reach 1.74, past 1.3, while the left ones stay at 0.26; at 1.2
  // along, the front ones reach 3.12, past 2.75. The edges are the space's, not the car's: in the
  // last case the turned car's nose sticks out at the back. There the edge is lit and the arrow is
  // not.
  for (const Case& c :
       {Case{"away", {0, 0, 40}, 0, ""}, Case{"centred", {0, 0, 0}, 0, ""},
        Case{"out to the right", {1.0f, 0, 0}, 0, "R"}, Case{"out to the left", {-1.0f, 0, 0}, 0, "L"},
        Case{"out at the front", {0, 0, 1.2f}, 0, "F"}, Case{"out at the back", {0, 0, -1.2f}, 0, "B"},
        Case{"out at the right front", {1.0f, 0, 1.2f}, 0, "RF"}, Case{"wrong way round", {0, 0, 0}, 180, "A"},
        Case{"wrong way round and out at the back", {0, 0, -1.2f}, 180, "B"}}) {
    SCOPED_TRACE(c.name);
    DriveTo(kSpaceAt + Vec3(0, 0, 40));
    DriveTo(kSpaceAt + c.offset, c.yaw);
    EXPECT_EQ(lit(), c.shown);
  }
  // The colouring pass leaves the cue's own red alone.
  DriveTo(kSpaceAt + Vec3(1.0f, 0, 0));
  // The cue is hidden from Colours by its path, so its material is checked here by itself, while
  // the right edge is lit.
  const auto red = RenderAssets::LoadMaterial("Materials/Line_R");
  EXPECT_EQ(space->transform().Find("Ground/Cue/Right")->gameObject().GetComponent<MeshRenderer>()->sharedMaterial(),
            red);
}

}  // namespace
