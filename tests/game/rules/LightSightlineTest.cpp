// A driver nearing a traffic light or a speed sign must be able to read it: with the real camera
// control and each camera kind, at least one signal head (or limit plate) of the shipped template is
// inside the view and clear of the HUD's top band (mirrors, timer, time gauge with its stars) and of
// the corner controls (and, from the driver's seat, under the car's roof), from 150 m out to the stop line (to 20 m
// before a sign), in every lane of every road level.
#include <fstream>
#include <nlohmann/json.hpp>

#include "RuleFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "game/data/MetaInfo.h"
#include "game/progress/MainManager.h"
#include "game/vehicle/camera/CameraComponents.h"
#include "game/vehicle/camera/CameraControlButton.h"
#include "game/vehicle/camera/CameraTraking.h"
#include "game/world/SpeedLimitObject.h"
#include "game/world/TrafficLightObject.h"
#include "tests/support/FreshDataDirectory.h"

using namespace holm;
using namespace holm::ruletest;

namespace {

constexpr float kScreenW = 1280, kScreenH = 720;
// Slack for the car's pitch on its springs: about a degree of the chase view.
constexpr float kMarginPx = 12;

// A screen rectangle in pixels from the top left.
struct Area {
  std::string name;
  float left, top, right, bottom;
  bool Covers(const Vec2& p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

nlohmann::json HudTemplate() {
  std::ifstream in(std::filesystem::path(HOLM_SOURCE_DIR) / "assets/UI/View/GameView.json");
  return nlohmann::json::parse(in);
}

const nlohmann::json* Child(const nlohmann::json& node, const std::string& name) {
  if (!node.contains("children")) return nullptr;
  for (const nlohmann::json& child : node["children"])
    if (child.value("name", "") == name) return &child;
  return nullptr;
}

// Centre and size of a widget anchored at its parent's centre.
std::pair<Vec2, Vec2> CentreAndSize(const nlohmann::json& widget) {
  for (const nlohmann::json& c : widget["components"])
    if (c["type"] == "RectTransform") {
      const auto at = c.value("anchoredPosition", std::vector<float>{0, 0});
      const auto size = c.value("sizeDelta", std::vector<float>{0, 0});
      return {Vec2(at[0], at[1]), Vec2(size[0], size[1])};
    }
  return {Vec2(0), Vec2(0)};
}

Area AreaOf(const std::string& name, Vec2 centre, Vec2 size) {
  return {name, kScreenW / 2 + centre.x - size.x / 2, kScreenH / 2 - centre.y - size.y / 2,
          kScreenW / 2 + centre.x + size.x / 2, kScreenH / 2 - centre.y + size.y / 2};
}

// What the HUD puts over the top of the 3-D view, read from the shipped template: the band's
// widgets with the gauge's star marks, and the button panel and gear lever in the corners.
std::vector<Area> TopOfHud() {
  const nlohmann::json hud = HudTemplate();
  const nlohmann::json* ui = Child(hud, "pnlUi");
  EXPECT_NE(ui, nullptr);
  std::vector<Area> out;
  if (!ui) return out;
  for (const char* name : {"pnlMirrors", "imgTimerBg", "sldTimeGuage", "pnlParkingInfo", "pnlBtns", "btnGear"}) {
    const nlohmann::json* widget = Child(*ui, name);
    EXPECT_NE(widget, nullptr) << name;
    if (!widget) continue;
    const auto [centre, size] = CentreAndSize(*widget);
    out.push_back(AreaOf(name, centre, size));
    for (const nlohmann::json& mark : widget->value("children", nlohmann::json::array())) {
      const auto [at, markSize] = CentreAndSize(mark);
      // Star marks slide along the gauge; they cover its whole length at their height.
      if (mark.value("name", "").starts_with("imgStarBg"))
        out.push_back(AreaOf(mark["name"], centre + Vec2(0, at.y), Vec2(size.x + markSize.x, markSize.y)));
    }
  }
  return out;
}

float BandBottom(const std::vector<Area>& hud) {
  float bottom = 0;
  for (const Area& a : hud)
    if (a.name == "pnlMirrors" || a.name == "imgTimerBg" || a.name == "sldTimeGuage" || a.name.starts_with("imgStarBg"))
      bottom = std::max(bottom, a.bottom);
  return bottom;
}

struct Sighting {
  Vec2 pixel;  // from the top left
  bool inFront;
};

// The front edge of the roof of the car the player drives, in the car's space: the driver's seat
// looks out under it. Read from the car's own body mesh: the front of its highest vertices.
struct RoofEdge {
  float front = 0, top = 0;
};

RoofEdge RoofOf(const std::string& car) {
  RoofEdge edge;
  const std::shared_ptr<Mesh> body = RenderAssets::LoadMesh("Meshes/Car/" + car);
  EXPECT_NE(body, nullptr) << car;
  if (!body) return edge;
  edge.top = -1e9f;
  for (const MeshVertex& v : body->vertices) edge.top = std::max(edge.top, v.position.y);
  edge.front = -1e9f;
  for (const MeshVertex& v : body->vertices)
    if (v.position.y > edge.top - 0.03f) edge.front = std::max(edge.front, v.position.z);
  return edge;
}

class LightSightline : public RuleTest {
 public:
  static void SetUpTestSuite() {
    RuleTest::SetUpTestSuite();
    RegisterCameraComponents();
  }
  void SetUp() override {
    RuleTest::SetUp();
    Camera::SetScreenSize(static_cast<int>(kScreenW), static_cast<int>(kScreenH));
    hud = TopOfHud();
    bandBottom = BandBottom(hud);
    car = GameObject::Create("PlayerCar");
    GameObject* pivot = GameObject::Create("MainCameraPivot", &car->transform());
    GameObject::Create("MainCameraTarget", &pivot->transform());
    GameObject* main = GameObject::Create("MainCamera");
    camera = main->AddComponent<Camera>();
    camera->fieldOfView = 60;  // as the game scene has it
    main->AddComponent<CameraTraking>();
    control = GameObject::Create("btnCameraControl")->AddComponent<CameraControlButton>();
    roof = RoofOf(MetaInfo::playerCarList[MainManager::Instance()->GetCarIndex()]);
    Frames(1);
  }

  // The car `distance` before road distance `at`, in `lane`, and the camera of `kind` settled on it.
  void Drive(float at, float distance, int lane, int kind) {
    const VertexPath& path = RoadPath();
    const float s = at - distance;
    const Vec3 ahead = path.GetDirectionAtDistance(s);
    const Vec3 right = glm::normalize(glm::cross(Vec3(0, 1, 0), ahead));
    car->transform().SetPositionAndRotation(path.GetPointAtDistance(s) + right * (4.f * lane - 1.3f),
                                            Math::LookRotation(ahead, Vec3(0, 1, 0)));
    control->type = kind;
    control->SetCamera();
    control->JumpToTarget();
  }

  Sighting See(const Vec3& world) const {
    const Vec3 p = camera->WorldToScreenPoint(world);
    return {Vec2(p.x, kScreenH - p.y), p.z > camera->nearClipPlane};
  }

  // From the driver's seat the line of sight leaves the car under the roof's front edge.
  bool UnderTheRoof(const Vec3& world) const {
    const Vec3 eye = car->transform().InverseTransformPoint(camera->transform().position());
    const Vec3 lamp = car->transform().InverseTransformPoint(world);
    if (lamp.z <= roof.front || eye.z >= roof.front) return true;
    const float heightAtEdge = eye.y + (lamp.y - eye.y) * (roof.front - eye.z) / (lamp.z - eye.z);
    return heightAtEdge < roof.top;
  }

  // Readable: in front, inside the screen, below the band with the margin and under no corner control.
  std::string Hidden(const Sighting& s) const {
    if (!s.inFront) return "behind the camera";
    if (s.pixel.x < 0 || s.pixel.x > kScreenW || s.pixel.y < 0 || s.pixel.y > kScreenH) return "off screen";
    if (s.pixel.y < bandBottom + kMarginPx) return "in the top band";
    for (const Area& a : hud)
      if (a.Covers(s.pixel)) return "under " + a.name;
    return "";
  }

  // Every shown head's lamps of one colour, one lamp per head: a head is readable when all its
  // lamps are.
  std::string WhyUnreadable(const std::vector<std::vector<Vec3>>& heads) const {
    std::string why;
    for (const std::vector<Vec3>& lamps : heads) {
      std::string reason;
      for (const Vec3& lamp : lamps) {
        const Sighting s = See(lamp);
        reason = Hidden(s);
        if (reason.empty() && control->GetCameraType() == CameraControlButton::kFirstPerson && !UnderTheRoof(lamp))
          reason = "above the roof";
        if (!reason.empty()) {
          reason += " at (" + std::to_string(int(s.pixel.x)) + ", " + std::to_string(int(s.pixel.y)) + ")";
          break;
        }
      }
      if (reason.empty()) return "";
      why += (why.empty() ? "" : "; ") + reason;
    }
    return why.empty() ? "no head shown" : why;
  }

  std::vector<Area> hud;
  float bandBottom = 0;
  RoofEdge roof;
  GameObject* car = nullptr;
  Camera* camera = nullptr;
  CameraControlButton* control = nullptr;
  test::FreshDataDirectory dir;
};

// Lamp centres of the light's shown housings, grouped by head: the k-th lamp renderer of each colour
// belongs to the k-th head of its housing.
std::vector<std::vector<Vec3>> LightHeads(GameObject& light) {
  std::vector<std::vector<Vec3>> heads;
  for (Transform* housing : light.transform().children()) {
    if (!housing->gameObject().activeSelf()) continue;
    std::vector<std::vector<Vec3>> byColour;
    for (const char* colour : {"Red", "Yellow", "Green"}) {
      Transform* lamp = housing->Find(colour);
      if (!lamp) continue;
      std::vector<Vec3> centres;
      for (MeshRenderer* r : lamp->gameObject().GetComponentsInChildren<MeshRenderer>(true))
        centres.push_back(r->transform().position());
      byColour.push_back(centres);
    }
    if (byColour.size() != 3) continue;
    for (size_t k = 0; k < byColour[0].size(); ++k) heads.push_back({byColour[0][k], byColour[1][k], byColour[2][k]});
  }
  return heads;
}

// The faces of the shown warning sign's plates, one per plate: the face of the limit is a plate's
// renderer, and a second plate's face hangs under the first.
std::vector<std::vector<Vec3>> LimitFaces(SpeedLimitObject& limit) {
  std::vector<std::vector<Vec3>> faces;
  for (GameObject* sign : {limit.signObject2.Get(), limit.signObject3.Get(), limit.signObject4.Get()}) {
    if (!sign || !sign->activeSelf() || sign->transform().childCount() == 0) continue;
    for (Transform* face : sign->transform().GetChild(0)->children())
      if (face->gameObject().activeSelf() && face->gameObject().name == std::to_string(int(limit.limitSpeed)))
        for (MeshRenderer* r : face->gameObject().GetComponentsInChildren<MeshRenderer>(false))
          faces.push_back({r->transform().position()});
  }
  return faces;
}

constexpr float kAt = 200;
const std::vector<float> kLightDistances{150, 100, 50, 10};
// A sign by the road leaves the cockpit's view beside the car as it comes up; nobody stops there.
const std::vector<float> kSignDistances{150, 100, 50, 20};
const char* const kKinds[] = {"near chase", "middle chase", "far chase", "first person"};

TEST_F(LightSightline, AHeadIsReadableFromEveryLaneAtEveryDistanceWithEveryCamera) {
  ASSERT_GT(bandBottom, 0);
  for (int level : contenttest::kLevels) {
    BuildRoad(level, {"_C3", "_A4", "_A4", "_A4"});
    GameObject* copy = Place("Prefabs/InGame/Object/TrafficLight");
    auto* light = copy->GetComponent<TrafficLightObject>();
    copy->transform().SetPositionAndRotation(RoadPath().GetPointAtDistance(kAt),
                                             Math::LookRotation(RoadPath().GetDirectionAtDistance(kAt), Vec3(0, 1, 0)));
    light->LaneSet();
    const auto heads = LightHeads(*copy);
    EXPECT_GE(heads.size(), 2u) << "level " << level;
    for (int lane = 1; lane <= level; ++lane)
      for (float distance : kLightDistances)
        for (int kind = 0; kind < 4; ++kind) {
          Drive(kAt, distance, lane, kind);
          EXPECT_EQ(WhyUnreadable(heads), "")
              << "level " << level << ", lane " << lane << ", " << distance << " m, " << kKinds[kind];
        }
    DestroyImmediate(copy);
    DestroyImmediate(GameObject::Find("Plane"));
  }
}

TEST_F(LightSightline, ALimitPlateIsReadableFromEveryLaneAtEveryDistanceWithEveryCamera) {
  ASSERT_GT(bandBottom, 0);
  for (int level : contenttest::kLevels) {
    BuildRoad(level, {"_C3", "_A4", "_A4", "_A4"});
    GameObject* copy = Place("Prefabs/InGame/Object/SpeedLimit");
    auto* limit = copy->GetComponent<SpeedLimitObject>();
    const float cameraLine = kAt + limit->signLength;
    copy->transform().SetPositionAndRotation(
        RoadPath().GetPointAtDistance(cameraLine),
        Math::LookRotation(RoadPath().GetDirectionAtDistance(cameraLine), Vec3(0, 1, 0)));
    limit->limitSpeed = 60;
    limit->LaneSet();
    const auto plates = LimitFaces(*limit);
    EXPECT_FALSE(plates.empty()) << "level " << level;
    for (int lane = 1; lane <= level; ++lane)
      for (float distance : kSignDistances)
        for (int kind = 0; kind < 4; ++kind) {
          Drive(kAt, distance, lane, kind);
          EXPECT_EQ(WhyUnreadable(plates), "")
              << "level " << level << ", lane " << lane << ", " << distance << " m, " << kKinds[kind];
        }
    DestroyImmediate(copy);
    DestroyImmediate(GameObject::Find("Plane"));
  }
}

}  // namespace
