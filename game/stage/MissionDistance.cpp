/*
 * Shows goal and lane-change distances, rolling the number where the last report allows it.
 * ShowGoal and ShowLane share one tween, so each finishes a running roll before writing anything.
 * Both remember the reported distance as the start of the next roll, in separate fields. ShowLane
 * also redraws the lane panel and the count of remaining missions.
 */
#include "game/stage/MissionDistance.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/stage/MissionKind.h"

namespace holm {

namespace {

constexpr const char* kNoticeFolder = "Sprites_2/01_ingame/";
// A lane distance that jumps by more than this blinks instead of rolling.
constexpr float kBlinkJump = 50;

// Rounds to the nearest metre, halves away from zero: 12.4 gives "12m" and 12.5 gives "13m".
std::string Meters(float distance) { return std::to_string(static_cast<int>(std::lround(distance))) + "m"; }

}  // namespace

void MissionDistance::FinishRoll() {
  if (tweener_mission.IsPlaying()) tweener_mission.Complete();
}

void MissionDistance::Roll(ui::Text& label, float from, float to, float timeDelay) {
  Handle<ui::Text> target(&label);
  // Shared by the getter and setter, which run long after this function has returned. The label is
  // held by handle for the same reason, and writes are skipped once it is gone.
  auto value = std::make_shared<float>(from);
  tweener_mission = Tween::To<float>([value] { return *value; },
                                     [value, target](const float& v) {
                                       *value = v;
                                       if (ui::Text* t = target.Get()) t->SetText(Meters(v));
                                     },
                                     to, timeDelay)
                        .SetEase(Ease::Linear)
                        .SetTarget(&label)
                        .OnComplete([target, to] {
                          if (ui::Text* t = target.Get()) t->SetText(Meters(to));
                        });
}

void MissionDistance::ShowGoal(const Handle<ui::Text>& label, float distance, float timeDelay) {
  FinishRoll();
  ui::Text* text = label.Get();
  if (!text) return;
  const std::optional<float> shown = _goalShown;
  _goalShown = distance;
  // The first report, or one after a distance that rounds to 0, is written at once: 0.4 to 120
  // jumps to "120m", while 80 to 60 rolls.
  if (!shown || std::lround(*shown) == 0) {
    text->SetText(Meters(distance));
    return;
  }
  Roll(*text, *shown, distance, timeDelay);
}

void MissionDistance::ShowLane(GameViewWidgets& widgets, int roadLevel, int laneIndex, float laneDistance,
                               float timeDelay, int remainMissionCount, bool isMissionProgressing) {
  FinishRoll();
  // Lane 0 at distance 0 clears the remembered values and leaves the label and panel as they are.
  if (laneIndex == 0 && laneDistance == 0) {
    _laneDistance = 0;
    _laneIndex = 0;
    return;
  }
  const auto lanePanel = static_cast<size_t>(MissionKind::LaneChange);
  Transform* panel = widgets.pnlInfo[lanePanel] ? &widgets.pnlInfo[lanePanel]->transform() : nullptr;
  if (panel) DrawLanePanel(*panel, roadLevel, isMissionProgressing);
  ui::Text* label = widgets.lblDistance.Get();
  // Rolls only within the same lane, since distances of two lanes don't continue each other.
  if (label && laneIndex == _laneIndex && laneDistance != _laneDistance) {
    Roll(*label, _laneDistance, laneDistance, timeDelay);
  } else if (label) {
    // After a lane change, 30 to 90 is a jump of 60 and blinks; 30 to 70 is just written.
    if (std::fabs(laneDistance - _laneDistance) > kBlinkJump) {
      Sequence blink = Tween::NewSequence();
      blink.Append(Tween::Fade(*label, 0.f, timeDelay / 2)).Append(Tween::Fade(*label, 1.f, timeDelay / 2));
    }
    label->SetText(Meters(laneDistance));
  }
  // Stored last, because the panel's arrow and the choice between rolling and writing both need
  // the previous report.
  _laneDistance = laneDistance;
  _laneIndex = laneIndex;
  if (panel)
    if (Transform* count = panel->Find("lblMMission"))
      if (auto* text = count->gameObject().GetComponent<ui::Text>()) text->SetText(std::to_string(remainMissionCount));
}

void MissionDistance::DrawLanePanel(Transform& panel, int roadLevel, bool isMissionProgressing) const {
  for (int level = 2; level <= 4; ++level)
    if (Transform* bg = panel.Find("imgBg" + std::to_string(level))) {
      // Only the picture for the road's lane count stays on; level 3 loads
      // "stage_mission_lane-change3", with "_off" added while no mission is in progress.
      bg->gameObject().SetActive(level == roadLevel);
      if (level != roadLevel) continue;
      if (auto* image = bg->gameObject().GetComponent<ui::Image>())
        image->SetSprite(ui::Sprite::Load(std::string(kNoticeFolder) + "stage_mission_lane-change" +
                                          std::to_string(level) + (isMissionProgressing ? "" : "_off")));
    }
  // The arrow of the lane shown before this report.
  for (int arrow = 1; arrow <= 4; ++arrow)
    if (Transform* img = panel.Find("imgArrow" + std::to_string(arrow)))
      img->gameObject().SetActive(arrow == _laneIndex);
}

}  // namespace holm
