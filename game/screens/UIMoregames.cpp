/*
 * Fills the more-games scene once in Start, after which Update only watches for the back key.
 * Start asks MoreManager for the icons and picture files, finds the grid buttons by name,
 * positions them, and gives each a game or hides it. Placing and numbering both take the grid from
 * ShapeFor, so a button's position and its game agree. A picture that fails to load is only
 * logged.
 */
#include "game/screens/UIMoregames.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameMode.h"
#include "game/services/AdaptManager.h"
#include "game/shell/MyUtils.h"
#include "game/shell/SceneLoader.h"
#include "game/ui/UIManager.h"
#include "game/ui/ViewBase.h"

namespace holm {

namespace {

struct GridShape {
  int columns;
  int rows;
};

// Both shapes hold twelve cells, 6 x 2 for _row and 3 x 4 for any other value. A new shape must
// hold as many, or buttons land outside the centred grid.
GridShape ShapeFor(TAND_SCREEN screen) { return screen == TAND_SCREEN::_row ? GridShape{6, 2} : GridShape{3, 4}; }

// A cached catalogue picture on `target`'s image; the template's own picture stays when there is none.
void LoadPicture(Transform* target, const std::string& child, const std::string& file) {
  if (file.empty()) return;
  if (auto* image = ViewBase::FindChildComponent<ui::Image>(target, child))
    if (!MyUtils::loadTextureFromFile(*image, file)) Log::Warn("UIMoregames: a catalogue picture could not be shown");
}

}  // namespace

void UIMoregames::Start() {
  UIManager::Instance()->Cleanse();
  AdaptManager::Instance()->SendHideMidAd();
  MoreManager* more = MoreManager::Instance();
  std::vector<IconInfo> icons;
  MoreEtcImgInfo pictures;
  more->getIconlist(icons, pictures);
  for (size_t k = 0; k < buttons.size(); ++k)
    buttons[k] = ViewBase::FindChildComponent<MoreButton>(&transform(), "Grid/MoreButton" + std::to_string(k));
  PlaceButtons(more->m_cScreen);
  const GridShape shape = ShapeFor(more->m_cScreen);
  for (size_t k = 0; k < buttons.size(); ++k) {
    MoreButton* button = buttons[k].Get();
    if (!button) continue;
    const int row = static_cast<int>(k) / shape.columns;
    const int column = static_cast<int>(k) % shape.columns;
    // Buttons are numbered along rows, but the catalogue runs down columns. With 6 x 2, button 7
    // is row 1, column 1 and takes game 1 + 1 * 2 = 3; with 3 x 4, button 4 is row 1, column 1 and
    // takes 1 + 1 * 4 = 5.
    const size_t game = static_cast<size_t>(row + column * shape.rows);
    button->gameObject().SetActive(game < icons.size());
    if (game < icons.size()) ShowGame(*button, icons[game], pictures.strBtnbackfile, pictures.strGotitfile);
  }
  LoadPictures(pictures);
}

void UIMoregames::Update() {
  if (Input::BackKey()) SceneLoader::Instance()->SceneLoad(ScenePaths::Main, 0, GameMode::GM_STAGE, false);
}

void UIMoregames::PlaceButtons(TAND_SCREEN screen) {
  const GridShape shape = ShapeFor(screen);
  for (size_t k = 0; k < buttons.size(); ++k) {
    MoreButton* button = buttons[k].Get();
    auto* rect = button ? button->gameObject().GetComponent<ui::RectTransform>() : nullptr;
    if (!rect) continue;
    const float column = static_cast<float>(static_cast<int>(k) % shape.columns);
    const float row = static_cast<float>(static_cast<int>(k) / shape.columns);
    // Centres the grid on the anchor, row 0 getting the largest y. With 6 x 2, button 0 lands at
    // ((0 - 2.5) * 180, (0.5 - 0) * 190) = (-450, 95).
    rect->SetAnchoredPosition(
        Vec2((column - (shape.columns - 1) * 0.5f) * kCellWidth, ((shape.rows - 1) * 0.5f - row) * kCellHeight));
  }
}

void UIMoregames::ShowGame(MoreButton& button, const IconInfo& icon, const std::string& backPlate,
                           const std::string& gotIt) {
  button.strPackage = icon.strPackage;
  Transform* root = &button.transform();
  LoadPicture(root, "imgBack", backPlate);
  LoadPicture(root, "imgIcon", icon.strImgfile);
  const bool installed = icon.nExist == TAND_EXIST::_exist;
  if (auto* image = ViewBase::FindChildComponent<ui::Image>(root, "imgIcon")) {
    Vec4 color = image->color();
    // Alpha is written in both cases, so a button filled again with another game does not stay
    // dimmed.
    color.a = installed ? kInstalledAlpha : 1.f;
    image->SetColor(color);
  }
  if (GameObject* mark = ViewBase::FindChildObject(root, "imgGotit")) {
    mark->SetActive(installed);
    if (installed) LoadPicture(root, "imgGotit", gotIt);
  }
}

void UIMoregames::LoadPictures(const MoreEtcImgInfo& pictures) {
  Transform* root = &transform();
  LoadPicture(root, "imgBg", pictures.strBackgroundfile);
  LoadPicture(root, "btnClose", pictures.strXbtnfile);
  LoadPicture(root, "btnMore", pictures.strMorebtnfile);
  LoadPicture(root, "btnStart", pictures.strStartbtnfile);
}

}  // namespace holm
