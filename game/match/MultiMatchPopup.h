#pragma once
// The match-making screen: the player on one side, the opponent searched for on the other. It waits
// for the match manager, puts in a computer opponent when nobody was found in time, and loads the
// match stage once both drivers are known.
#include <string>

#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ViewBase.h"

namespace holm {

class MultiMatchPopup : public ViewBase {
 public:
  static std::string GetViewName() { return "MultiMatchPopup"; }
  static void Describe(ComponentTypeBuilder<MultiMatchPopup>& t) { ViewBase::Describe(t); }
  // The flag picture of a country code ("none" for no opponent yet).
  static std::string FlagPath(const std::string& nation) { return "Sprites/flag/" + nation; }

  void SetChild() override;
  // Options (each optional): "name1", "nation1", "name2", "nation2", "isWaiting", "mapIndex".
  void Initialize(const Options& options) override;
  void BackKeyAction() override { OnClickExit(); }
  void Hide() override;
  void OnClickExit();
  void Refresh();

  Handle<ui::Image> imgBg, imgVs, imgFlag1, imgFlag2, imgSearch;
  Handle<ui::Text> lblName1, lblName2;
  Handle<ui::Button> btnExit;

  bool isWaiting = false;
  int mapIndex = -1;
  std::string name1, nation1, name2, nation2;

 private:
  Routine WaitMatch(float timer);
  Routine StartMatch(float timer);
  void StartSearchAnimation();
  static void ShowFlag(const Handle<ui::Image>& image, const std::string& nation);

  Sequence _searchMove, _searchBob;
  bool _searching = false;
};

}  // namespace holm
