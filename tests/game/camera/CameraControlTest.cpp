// The camera control: kinds, their placements, the parking view from above, and the kind kept in the
// device settings from one run to the next.
#include <cmath>

#include "engine/core/Log.h"
#include "tests/game/camera/CameraFixture.h"

namespace holm::cameratest {
namespace {

constexpr float kDeg = kPi / 180;

// The target sits on a sphere around the pivot, behind it, and looks at it.
void ExpectChasePlacement(const GameObject& target, float distance, float elevationDeg) {
  const Transform& t = target.transform();
  // Distance 9.75 at 20 degrees gives y = 3.33 and z = -9.16, negative z being behind the pivot.
  const Vec3 expected(0, std::sin(elevationDeg * kDeg) * distance, -std::cos(elevationDeg * kDeg) * distance);
  EXPECT_TRUE(Near(t.localPosition(), expected))
      << "local " << t.localPosition().x << ", " << t.localPosition().y << ", " << t.localPosition().z;
  // In the chase kinds the pivot sits 3.24 ahead of the car's origin; in first person it moves to
  // the origin.
  EXPECT_TRUE(Near(t.parent()->localPosition(), Vec3(0, 0, 3.24f)));
  // Compared in world space because the car is turned by 30 degrees. Both vectors have length 1,
  // so a dot product of 1 means the target looks straight at the pivot.
  const Vec3 toPivot = glm::normalize(t.parent()->position() - t.position());
  EXPECT_NEAR(glm::dot(t.forward(), toPivot), 1, 1e-4f);
}

// The driver's seat of the selected car, straight from the car table resource.
struct Seat {
  Vec3 position, euler;
};
// Parses the JSON itself, so the expected seat does not depend on the game's own table loading.
// The row is keyed by the car's entry in playerCarList.
Seat CarTableSeat(int carIndex) {
  std::ifstream in(std::filesystem::path(HOLM_SOURCE_DIR) / "assets/Json/parserData/Car_Table_List.json");
  const nlohmann::json row = nlohmann::json::parse(in)[MetaInfo::playerCarList[carIndex]];
  auto vec = [&](const char* key) { return Vec3(row[key][0], row[key][1], row[key][2]); };
  return {vec("Camera_FirstPerson1"), vec("Camera_FirstPerson2")};
}

TEST_F(CameraTest, FourPressesReturnToTheStartingKindRedrawingTheHudEachTime) {
  BuildScene();
  ASSERT_EQ(control->GetCameraType(), 1);  // a new settings record
  // Places the target for the starting kind; without it there would be no start position to come
  // back to.
  control->SetCamera();
  const Vec3 start = target->transform().localPosition();
  // Each press adds one and wraps after 3, so a start at 1 runs through 2, 3, 0 and back to 1.
  const int kinds[] = {2, 3, 0, 1};
  for (int expected : kinds) {
    control->ChangeCameraStatus();
    EXPECT_EQ(control->GetCameraType(), expected);
    // Only first person, kind 3, makes the follower immediate; the chase kinds leave it off.
    EXPECT_EQ(tracking->isImmidiatly(), expected == 3) << "kind " << expected;
  }
  // One redraw per press; the SetCamera call above adds none.
  EXPECT_EQ(reports->refreshes, 4);
  EXPECT_TRUE(Near(target->transform().localPosition(), start));
}

TEST_F(CameraTest, EachChaseKindPlacesTheTargetAtItsDistanceBehindThePivot) {
  BuildScene();
  const struct {
    int type;
    float distance;
  } kCases[] = {{0, 8.7f}, {1, 9.75f}, {2, 10.8f}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.type);
    // Assigning the kind moves nothing by itself; SetCamera applies it.
    control->type = c.type;
    control->SetCamera();
    EXPECT_FLOAT_EQ(control->distance(), c.distance);
    EXPECT_FALSE(tracking->isImmidiatly());
    EXPECT_EQ(tracking->target(), target);
    ExpectChasePlacement(*target, c.distance, 20);
  }
}

TEST_F(CameraTest, FirstPersonSitsInTheCarTablesSeatAndIgnoresTheTopView) {
  BuildScene();
  const Seat seat = CarTableSeat(MainManager::Instance()->GetCarIndex());
  control->type = 3;
  control->SetCamera();
  // Both values must leave the same seat, so switching the top view on is checked against the
  // plain first-person placement.
  for (bool topView : {false, true}) {
    SCOPED_TRACE(topView);
    control->SetTopView(topView);
    const Transform& t = target->transform();
    EXPECT_TRUE(Near(t.localPosition(), seat.position));
    EXPECT_TRUE(Near(t.localEulerAngles(), seat.euler, 1e-3f));
    // With the pivot on the car's origin, the seat's coordinates count from the car itself.
    EXPECT_TRUE(Near(t.parent()->localPosition(), Vec3(0)));
    EXPECT_FLOAT_EQ(control->distance(), 0);
  }
  EXPECT_TRUE(tracking->isImmidiatly());
}

TEST_F(CameraTest, ParkingTopViewRisesAndAnotherZoneRestoresTheChase) {
  BuildScene();
  ASSERT_EQ(control->GetCameraType(), 1);
  control->SetTopView(true);
  EXPECT_TRUE(control->GetTopView());
  // The chase distance is stretched by 1.724138: 9.75 becomes 16.81, while the elevation rises
  // from 20 to 50 degrees.
  EXPECT_NEAR(control->distance(), 16.81f, 1e-3f);
  EXPECT_NEAR(control->yRot(), 50 * kDeg, 1e-5f);
  ExpectChasePlacement(*target, 9.75f * 1.724138f, 50);

  // A press while parking keeps the view from above for the new kind.
  control->ChangeCameraStatus();
  EXPECT_NEAR(control->distance(), 10.8f * 1.724138f, 1e-3f);
  // Set directly, since another press would move on to first person. SetTopView below then places
  // the target for kind 1.
  control->type = 1;

  control->SetTopView(false);
  EXPECT_FLOAT_EQ(control->distance(), 9.75f);
  ExpectChasePlacement(*target, 9.75f, 20);
}

TEST_F(CameraTest, TutorialShowsTheMiddleChaseWhateverPointItNames) {
  BuildScene();
  // Starts in first person so that the switch to kind 1 shows in both the kind and the follower.
  control->type = 3;
  control->SetCamera();
  control->TutorialCameraCon(Vec3(500, 20, -3));
  EXPECT_EQ(control->GetCameraType(), 1);
  EXPECT_FALSE(tracking->isImmidiatly());
  ExpectChasePlacement(*target, 9.75f, 20);
}

TEST_F(CameraTest, TheChosenKindStartsTheNextRunAlsoAfterARestart) {
  // Both passes share one data directory. The first goes from kind 1 to 0; the second starts from
  // the saved 0 and ends at 3, so a chase kind and first person are both restored.
  for (bool sceneEnds : {true, false}) {
    SCOPED_TRACE(sceneEnds ? "the game scene ends" : "the game is closed during the run");
    RestartGame();
    BuildScene();
    control->SetCamera();
    // Three presses forward equal one step back among four kinds, hence + 3 modulo 4.
    const int chosen = (control->GetCameraType() + 3) % 4;
    for (int press = 0; press < 3; ++press) control->ChangeCameraStatus();
    ASSERT_EQ(control->GetCameraType(), chosen);
    // In the other pass the control is still alive when the file is read, so the presses
    // themselves must have saved the kind.
    if (sceneEnds) DestroyImmediate(hud);
    const nlohmann::json saved = SavedSettings();
    // The fallback of -1 is no valid kind, so a missing entry fails the check.
    EXPECT_EQ(saved.value("cameraType", -1), chosen);
    EXPECT_NEAR(saved.value("cameraXRot", 0.f), -kPi / 2, 1e-5f);

    RestartGame();
    BuildScene();
    EXPECT_EQ(control->GetCameraType(), chosen);
    control->SetCamera();  // the run's take-over
    // First person has no chase distance, so kind 3 is checked by its number alone.
    if (chosen < 3) ExpectChasePlacement(*target, CameraControlButton::kChaseDistance[chosen], 20);
  }
}

TEST_F(CameraTest, AControlGoneBeforeItsFirstFrameLeavesTheSavedKindAlone) {
  WriteSettings(R"({"cameraType":2})");
  MainManager::Instance();  // started with the app, long before any run
  GameObject* early = GameObject::Create("btnCameraControl");
  early->AddComponent<CameraControlButton>();
  // No frame has run, so the control never took up the saved kind. Writing its own kind on
  // destruction would replace the 2.
  DestroyImmediate(early);
  EXPECT_EQ(SavedSettings().value("cameraType", -1), 2);
}

TEST_F(CameraTest, AnUnknownSavedKindStartsTheMiddleChase) {
  WriteSettings(R"({"cameraType":7})");
  LogCapture log;
  BuildScene();
  EXPECT_EQ(control->GetCameraType(), 1);
  // Either wording is accepted, but the sum must be 1: reporting the same value from two places
  // would fail.
  EXPECT_EQ(log.Count("camera kind 7") + log.Count("Camera type 7"), 1) << "one log line";
}

TEST_F(CameraTest, WithoutATargetNothingIsPlacedAndTheFollowerStaysPut) {
  // Built by hand because BuildScene would add the car with its pivot and target.
  mainCamera = GameObject::Create("MainCamera");
  tracking = mainCamera->AddComponent<CameraTraking>();
  control = GameObject::Create("btnCameraControl")->AddComponent<CameraControlButton>();
  Frame();
  // Capturing starts after the first frame, so the message has to come from the three calls below.
  LogCapture log;
  control->SetCamera();
  control->ChangeCameraStatus();
  control->SetTopView(true);
  EXPECT_EQ(tracking->target(), nullptr);
  EXPECT_TRUE(log.Contains("no MainCameraTarget"));
}

}  // namespace
}  // namespace holm::cameratest
