#include "game/stage/RunTimeDisplay.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "game/data/MetaInfo.h"
#include "game/shell/AudioManager.h"

namespace holm {

void RunTimeDisplay::Draw(GameViewWidgets& widgets, float playTime, bool topView, bool playing) {
  SetShown(widgets.imgTimerBg, true);
  ui::Text* label = widgets.lblTimer.Get();
  const std::string seconds = std::to_string(static_cast<int>(playTime));
  if (MetaInfo::debugShowTime) {
    if (label) {
      label->transform().SetLocalPosition(Vec3(-450, 20, label->transform().localPosition().z));
      label->SetText(seconds);
    }
    return;
  }
  SetShown(widgets.imgParkingMode, topView);
  SetShown(widgets.lblTimer, !topView);
  if (label) label->SetText(seconds);
  if (ui::Slider* gauge = widgets.sldTimeGuage.Get()) gauge->SetValue(playTime);
  RefreshStars(widgets, playTime, playing);
}

void RunTimeDisplay::RefreshStars(GameViewWidgets& widgets, float playTime, bool playing) {
  const std::array<bool, 3> lit{true, playTime > MetaInfo::stageStarTime2, playTime > MetaInfo::stageStarTime3};
  const int before = _litStars;
  _litStars = static_cast<int>(std::count(lit.begin(), lit.end(), true));
  for (size_t i = 1; i < lit.size(); ++i) SetShown(widgets.imgStar[i], lit[i]);
  if (playing && _litStars < before) AudioManager::Instance()->PlaySFX("Sounds/SFX/GS3", 0, 0, false);
}

void RunTimeDisplay::LayOutTimeGauge(GameViewWidgets& widgets, float maxTime) {
  ui::Slider* gauge = widgets.sldTimeGuage.Get();
  if (!gauge || maxTime <= 0) return;
  gauge->SetMaxValue(maxTime);
  auto* rect = gauge->gameObject().GetComponent<ui::RectTransform>();
  const float width = rect ? rect->rect().width : 0;
  const std::array<float, 3> marks{0, MetaInfo::stageStarTime2, MetaInfo::stageStarTime3};
  // On a long stage the 5 s and 10 s marks lie closer than a star is wide: each star then stands a
  // star's width left of the one before, and its tick keeps showing where its time lies on the gauge.
  float room = std::numeric_limits<float>::max();
  for (size_t i = 0; i < marks.size(); ++i) {
    GameObject* mark = widgets.imgStarBg[i].Get();
    if (!mark) continue;
    const float exact = width / 2 - width * marks[i] / maxTime;
    const float laidOut = std::min(exact, room - kStarGap - StarWidth(*mark) / 2);
    mark->transform().SetLocalPosition(Vec3(laidOut, -14, 0));
    if (Transform* tick = mark->transform().Find(kTick)) tick->SetLocalPosition(Vec3(exact - laidOut, 14, 0));
    room = laidOut - StarWidth(*mark) / 2;
  }
}

float RunTimeDisplay::StarWidth(GameObject& mark) {
  auto* rect = mark.GetComponent<ui::RectTransform>();
  return rect ? rect->rect().width : 0;
}

}  // namespace holm
