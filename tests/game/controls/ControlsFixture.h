/*
 * Puts the wheel, gear lever and pedals into a running scene and drives them by touch. The finger
 * helpers take canvas points, turn them into screen pixels, inject one pointer event and run one
 * frame, so events reach the widgets through the input and event systems and not by direct calls.
 * The constructor ends with one frame already run and the widget pointers filled in. Input, screen
 * size and time scale are global, so the destructor puts them back for the next test.
 */
#pragma once
// The HUD's three controls on a real canvas, made from a template the way the game view carries
// them, with the frame loop's input and event system, a recording run controller, the player's car
// and the "Object" group.
#include <cmath>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "game/shell/AudioManager.h"
#include "game/vehicle/controls/BreakAccelButton.h"
#include "game/vehicle/controls/ControlComponents.h"
#include "game/vehicle/controls/GearButton.h"
#include "game/vehicle/controls/HandleButton.h"
#include "game/world/PatrolCar2Object.h"
#include "tests/game/fakes/RunFakes.h"
#include "tests/game/shell/ShellFixture.h"

namespace holm::controlstest {

using test::RecordingRunReports;

// Widgets at the game view's layout-0 places; the pressed pedals lie over the resting ones.
inline constexpr const char* kHudTemplate = R"({
  "name": "Hud", "layer": "UI",
  "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } ],
  "children": [
    { "name": "btnHand", "layer": "UI",
      "components": [ { "type": "RectTransform", "anchoredPosition": [422, -144], "sizeDelta": [260, 260] },
                      { "type": "Image" }, { "type": "HandleButton", "_toZeroVelocity": 1000 } ] },
    { "name": "btnGear", "layer": "UI",
      "components": [ { "type": "RectTransform", "anchoredPosition": [557, 210], "sizeDelta": [120, 260] },
                      { "type": "Image" },
                      { "type": "GearButton", "_objCursor": "btnGear/objCursor",
                        "_imgGear": ["btnGear/imgD", "btnGear/imgN", "btnGear/imgR", "btnGear/imgP"],
                        "pnlPointer": "btnGear/pnlPointer", "imgHand": "btnGear/pnlPointer/imgHand" } ],
      "children": [
        { "name": "imgD", "components": [ { "type": "RectTransform", "anchoredPosition": [-30, -96] }, { "type": "Image" } ] },
        { "name": "imgN", "components": [ { "type": "RectTransform", "anchoredPosition": [-30, -32] }, { "type": "Image" } ] },
        { "name": "imgR", "components": [ { "type": "RectTransform", "anchoredPosition": [-30, 32] }, { "type": "Image" } ] },
        { "name": "imgP", "components": [ { "type": "RectTransform", "anchoredPosition": [-30, 96] }, { "type": "Image" } ] },
        { "name": "objCursor", "components": [ { "type": "RectTransform", "sizeDelta": [50, 50] }, { "type": "Image" } ] },
        { "name": "pnlPointer", "active": false, "components": [ { "type": "RectTransform" } ],
          "children": [ { "name": "imgHand", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] } ] } ] },
    { "name": "btnBreakAccel", "layer": "UI",
      "components": [ { "type": "RectTransform", "anchoredPosition": [-467, -287], "sizeDelta": [300, 160] },
                      { "type": "BreakAccelButton", "_imgBreak": "btnBreakAccel/imgBreak",
                        "_imgAccel": "btnBreakAccel/imgAccel", "_imgBreaking": "btnBreakAccel/imgBreaking",
                        "_imgAcceling": "btnBreakAccel/imgAcceling" } ],
      "children": [
        { "name": "imgBreak", "components": [ { "type": "RectTransform", "anchoredPosition": [-80, 0], "sizeDelta": [120, 160] }, { "type": "Image" } ] },
        { "name": "imgAccel", "components": [ { "type": "RectTransform", "anchoredPosition": [80, 0], "sizeDelta": [120, 160] }, { "type": "Image" } ] },
        { "name": "imgBreaking", "components": [ { "type": "RectTransform", "anchoredPosition": [-80, 0], "sizeDelta": [120, 160] }, { "type": "Image" } ] },
        { "name": "imgAcceling", "components": [ { "type": "RectTransform", "anchoredPosition": [80, 0], "sizeDelta": [120, 160] }, { "type": "Image" } ] } ] }
  ]
})";

class ControlsTest : public shelltest::ShellTest {
 protected:
  static constexpr float kFrame = 1 / 60.f;

  ControlsTest() {
    // The template names these component types, so they are registered before it is parsed.
    RegisterControlComponents();
    Input::Reset();
    Screen::SetSize(1280, 720);
    for (const char* sound : {HandleButton::kHornSound, GearButton::kShiftSound})
      shelltest::WriteWav(assetsDir() / (std::string(sound) + ".wav"), 0.3f);
    GameObject::Create("Camera")->AddComponent<AudioListener>();
    engine.AddSystem(&input);
    engine.AddSystem(&events);

    GameObject* canvasObject = GameObject::Create("UIRoot");
    canvas = canvasObject->AddComponent<ui::Canvas>();
    canvasObject->AddComponent<ui::CanvasScaler>();
    // The capture opens ahead of the parse so that lines logged by both parsing and instantiating
    // count. Lines logged after the check below, such as those of the first frame, do not fail it.
    LogCapture log;
    std::shared_ptr<Template> hud = Template::Parse(kHudTemplate, "test/Hud");
    TemplateInstantiator::Instantiate(*hud, &canvasObject->transform());
    // Every field the template sets is one the controls know.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    reports = test::MakeRunReports();
    // The names looked up here must match those in kHudTemplate, since the component is fetched
    // straight from the found object.
    wheel = GameObject::Find("btnHand")->GetComponent<HandleButton>();
    gear = GameObject::Find("btnGear")->GetComponent<GearButton>();
    pedals = GameObject::Find("btnBreakAccel")->GetComponent<BreakAccelButton>();
    player = GameObject::Create("PlayerCar");
    objects = GameObject::Create("Object");
    // Run last, so that the run reports, the player's car and the "Object" group already exist
    // when the controls have their first frame.
    Frame();
  }
  ~ControlsTest() override {
    // The two systems are members of this class and the engine belongs to the base, so they are
    // destroyed before it. Taking them out here keeps the engine from holding pointers to dead
    // systems during the base's teardown.
    engine.RemoveSystem(&events);
    engine.RemoveSystem(&input);
    Input::Reset();
    Screen::Reset();
    // A test that slows or stops time would otherwise hand its scale on to the next one.
    Time::SetTimeScale(1);
  }

  void Frame() { engine.Frame(kFrame); }
  // Rounds to the nearest whole frame, so a quotient a hair under 30 for half a second still gives
  // 30 frames. Very short times can round to none: 0.008 s is 0.48 of a frame and runs nothing.
  void Seconds(float seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

  // The pixel over a canvas point on the current screen.
  Vec2 Pixel(const Vec2& canvasPoint) {
    // Brings the canvas up to date first, so that a screen size changed since the last frame
    // counts in the conversion.
    canvas->Rebuild();
    return canvas->CanvasToScreenPoint(canvasPoint);
  }
  Vec2 WheelCentre() const { return Vec2(wheel->transform().position()); }
  // The gear lever's point at a local height.
  Vec2 LeverPoint(float height) const { return Vec2(gear->transform().TransformPoint(Vec3(0, height, 0))); }
  Vec2 Centre(const char* widget) const { return Vec2(GameObject::Find(widget)->transform().position()); }

  // A finger on canvas points, one frame per event.
  void Down(const Vec2& point) {
    // The event only waits in the input until a frame runs, hence the frame straight after it. Two
    // events injected without one between them would fall into the same frame.
    Input::InjectPointerDown(kFinger, Pixel(point));
    Frame();
  }
  void Move(const Vec2& point) {
    Input::InjectPointerMove(kFinger, Pixel(point));
    Frame();
  }
  void Up(const Vec2& point) {
    // The release has its own point, so a test can lift the finger somewhere other than where it
    // last moved.
    Input::InjectPointerUp(kFinger, Pixel(point));
    Frame();
  }
  // Drags around the wheel's centre at `radius` from `fromDegrees` by `turnDegrees` (positive
  // counter-clockwise), in 10-degree steps, the finger staying down.
  void Circle(float radius, float fromDegrees, float turnDegrees) {
    // The count is cut to whole steps, so a turn that is not a multiple of 10 stops short: from 90
    // by -45 gives 4 steps, to 80, 70, 60 and 50. A turn under 10 degrees moves nothing. The start
    // angle itself is not visited, so call Down there first. Each step costs a frame, which makes
    // a full circle 36 frames, or 0.6 s.
    const int steps = static_cast<int>(std::abs(turnDegrees) / 10);
    for (int i = 1; i <= steps; ++i)
      Move(WheelCentre() + OnCircle(radius, fromDegrees + std::copysign(10.f * i, turnDegrees)));
  }
  // An offset from the centre, with 0 degrees along +x and 90 along +y: radius 100 at 90 degrees
  // is about (0, 100).
  static Vec2 OnCircle(float radius, float degrees) {
    return radius * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
  }

  PatrolCar2Object* PatrolCarAt(const Vec3& position, float delayTime) {
    // Parented to the "Object" group the constructor made, so the car sits where the group's
    // children are looked for.
    GameObject* car = GameObject::Create("PatrolCar2", &objects->transform());
    car->transform().SetPosition(position);
    auto* patrol = car->AddComponent<PatrolCar2Object>();
    // A car still standing out its start wait, which its first frame sets from waitTime.
    patrol->waitTime = delayTime;
    // Set along with waitTime so that the wait is already in place before the car's first frame
    // has run.
    patrol->delayTime = delayTime;
    return patrol;
  }
  bool Playing(const char* sound) const { return AudioManager::Instance()->IsPlayingSFX(sound); }
  static float Alpha(const Handle<ui::Image>& image) { return image->color().a; }

  // Down, Move and Up share this id and so form one touch. A second finger needs its own injected
  // events under another id.
  static constexpr int kFinger = 1;
  InputSystem input;
  ui::EventSystem events;
  // The pointers from here on are filled in by the constructor and are not deleted by this class.
  // One of them goes stale if a test destroys the object behind it.
  ui::Canvas* canvas = nullptr;
  RecordingRunReports* reports = nullptr;
  HandleButton* wheel = nullptr;
  GearButton* gear = nullptr;
  BreakAccelButton* pedals = nullptr;
  GameObject* player = nullptr;
  GameObject* objects = nullptr;
};

}  // namespace holm::controlstest
