#include "game/stage/RunTimeDisplay.h"

#include <algorithm>
#include <array>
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
  for (size_t i = 0; i < marks.size(); ++i)
    if (GameObject* mark = widgets.imgStarBg[i].Get())
      mark->transform().SetLocalPosition(Vec3(width / 2 - width * marks[i] / maxTime, -14, 0));
}

}  // namespace holm
