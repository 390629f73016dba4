/*
 * Shows one page of stages and starts the stage whose button is pressed. SetData binds the buttons
 * once, redraws the road ends when the page changes and calls Refresh, which compares each
 * button's stage with the count of cleared ones to make it cleared, open or locked. ShowButton
 * works with a stage index from 0, while StageNumber and the scene load use numbers from 1.
 */
#include "game/screens/ScrollItem_Stage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/data/MetaInfo.h"
#include "game/progress/MainManager.h"
#include "game/screens/ScrollList_Stage.h"
#include "game/shell/MyUtils.h"
#include "game/shell/SceneLoader.h"
#include "game/stage/GameScene.h"

namespace holm {

namespace {

constexpr const char* kMain = "Sprites_2/00_main/";
constexpr const char* kMissionIcons[] = {"main_mission_goal", "main_mission_parking", "main_mission_passing",
                                         "main_mission_langchange"};

void ShowSprite(ui::Image& image, const std::string& name, bool nativeSize) {
  image.SetSprite(ui::Sprite::Load(kMain + name));
  if (nativeSize) image.SetNativeSize();
}

void ShowRoadPiece(const Handle<ui::Image>& handle, const char* name, const Vec3& position) {
  ui::Image* image = handle.Get();
  if (!image) return;
  ShowSprite(*image, name, true);
  image->transform().SetLocalPosition(position);
}

}  // namespace

// A kind outside the four icons, such as 7 or -1, falls back to the first one.
std::string ScrollItem_Stage::MissionIcon(int missionKind) {
  const bool known = missionKind >= 0 && missionKind < static_cast<int>(std::size(kMissionIcons));
  return kMissionIcons[known ? missionKind : 0];
}

void ScrollItem_Stage::Bind() {
  if (_bound) return;
  _bound = true;
  if (Transform* list = transform().Find("pnlBtnList")) {
    for (Transform* child : list->children()) {
      auto* button = child->gameObject().GetComponent<ui::Button>();
      const int b = static_cast<int>(_buttons.size());
      if (button) {
        Handle<ScrollItem_Stage> self(this);
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, b] {
          if (ScrollItem_Stage* item = self.Get()) item->OnClickStage(b);
        });
      }
      // Added even when the child has no Button, so the position in _buttons stays equal to the
      // child's position and the later stage numbers do not shift.
      _buttons.emplace_back(button);
    }
  }
  if (Transform* load = transform().Find("pnlLoadList/imgLoad1"))
    _imgLoad1 = load->gameObject().GetComponent<ui::Image>();
  if (Transform* load = transform().Find("pnlLoadList/imgLoad4"))
    _imgLoad4 = load->gameObject().GetComponent<ui::Image>();
}

void ScrollItem_Stage::SetData(int page) {
  Bind();
  if (page != _index) {
    // Must run before _index is replaced, since it reads the old page from there.
    ShowRoadEnds(page);
    _index = page;
  }
  Refresh();
}

// The first and last pages have their own end pieces, and the ordinary piece is put back only when
// the card leaves such a page. With 10 pages, a card going from page 0 to 5 gets main_stage_load3
// again, while one going from 4 to 5 changes nothing.
void ScrollItem_Stage::ShowRoadEnds(int page) {
  const int last = ScrollList_Stage::PageCount() - 1;
  if (page == 0)
    ShowRoadPiece(_imgLoad1, "main_stage_load1", Vec3(12, -207, 0));
  else if (_index == 0)
    ShowRoadPiece(_imgLoad1, "main_stage_load3", Vec3(-6, -210, 0));
  if (page == last)
    ShowRoadPiece(_imgLoad4, "main_stage_load4", Vec3(15, 209, 0));
  else if (_index == last)
    ShowRoadPiece(_imgLoad4, "main_stage_load2", Vec3(4, 210, 0));
}

void ScrollItem_Stage::Refresh() {
  if (_index == kNoIndex) return;
  const int cleared = MainManager::Instance()->GetPlayedStageCount();
  for (int b = 0; b < static_cast<int>(_buttons.size()); ++b) ShowButton(b, cleared);
}

// If a page holds 10 stages, button 2 of page 3 is stage 3 * 10 + 2 + 1 = 33.
int ScrollItem_Stage::StageNumber(int b) const { return _index * MetaInfo::scrollItemCount + b + 1; }

void ScrollItem_Stage::ShowButton(int b, int cleared) {
  ui::Button* button = _buttons[b].Get();
  if (!button) return;
  MainManager* main = MainManager::Instance();
  // Counted from 0 so that it compares directly with cleared: with 5 cleared, 0 to 4 are done, 5
  // is the open stage and 6 onwards are locked.
  const int s = StageNumber(b) - 1;
  GameObject& object = button->gameObject();
  // The last page can have more buttons than the table has stages left; the surplus is hidden.
  object.SetActive(s < main->GetTableStageCount());
  if (!object.activeSelf()) return;
  Transform& t = button->transform();
  auto* image = object.GetComponent<ui::Image>();
  // The number and the icon are found by child order, first and second, not by name.
  auto* number = t.childCount() > 0 ? t.GetChild(0)->gameObject().GetComponent<ui::Text>() : nullptr;
  auto* icon = t.childCount() > 1 ? t.GetChild(1)->gameObject().GetComponent<ui::Image>() : nullptr;
  const bool locked = s > cleared;
  const std::string iconBase = MissionIcon(main->GetStageStatus(s, true, false));
  // The debug switch makes a locked stage pressable but leaves it drawn as locked.
  button->SetInteractable(!locked || MetaInfo::debugStageOpen);
  if (image) {
    // The clamp keeps the picture name between main_bt_stage_clear0 and main_bt_stage_clear3.
    const std::string face = locked ? "main_bt_stage_lock"
                             : s == cleared
                                 ? "main_bt_stage_unlock"
                                 : "main_bt_stage_clear" + std::to_string(std::clamp(main->GetStageStar(s + 1), 0, 3));
    ShowSprite(*image, face, false);
  }
  if (number) {
    number->SetColor(locked ? kLockedNumberColor : kOpenNumberColor);
    number->SetText(std::to_string(s + 1));
  }
  if (icon) ShowSprite(*icon, locked ? iconBase + "_off" : iconBase, false);
  if (s == cleared) {
    // A pulse already running is left alone; otherwise each Refresh would snap the button back and
    // start another endless tween on it.
    if (Tween::IsTweening(&t)) return;
    t.SetLocalScale(Vec3(1));
    Tween::Scale(t, Vec3(kPulseScale, kPulseScale, 1), kPulseSeconds).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
  } else {
    // The tween is stopped before the scale is reset, or it would go on changing the size of a
    // button that no longer stands for the open stage.
    Tween::Kill(&t);
    t.SetLocalScale(Vec3(1));
  }
}

void ScrollItem_Stage::OnClickStage(int b) {
  const int stage = StageNumber(b);
  if (_index == kNoIndex) return;
  if (ui::Button* button = _buttons[b].Get()) MyUtils::PlayClickAction(&button->transform());
  MyUtils::PlayClickSound("Sounds/SFX/GU1");
  StartStage(stage);
}

void ScrollItem_Stage::StartStage(int stageNumber) {
  Log::Info("Stage Start : {}", stageNumber);
  // debugRecord changes only the mode; the scene and stage number stay the same.
  const GameMode mode = MetaInfo::debugRecord ? GameMode::GM_MULTI : GameMode::GM_STAGE;
  SceneLoader::Instance()->SceneLoad(GameScene::GetScenePath(), stageNumber, mode, false);
}

}  // namespace holm
