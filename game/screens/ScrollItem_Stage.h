#pragma once
// One page of the lobby's stage list: a road of stage buttons, locked, next or cleared with its
// stars, each with its mission icon. The road's start and end pieces mark the first and last page.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ScrollItem.h"

namespace holm {

class ScrollItem_Stage : public ScrollItem {
 public:
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 1.f;
  static constexpr Vec4 kLockedNumberColor{144 / 255.f, 144 / 255.f, 144 / 255.f, 1};
  static constexpr Vec4 kOpenNumberColor{1, 1, 1, 1};

  static void Describe(ComponentTypeBuilder<ScrollItem_Stage>&) {}

  void SetData(int page) override;
  void Refresh() override;
  // The stage number (1-based) button `b` of this page starts.
  int StageNumber(int b) const;
  const std::vector<Handle<ui::Button>>& buttons() const { return _buttons; }
  // Loads the game scene with that stage (1-based).
  static void StartStage(int stageNumber);
  // The icon base of a mission kind; an unknown kind shows the goal icon.
  static std::string MissionIcon(int missionKind);

 private:
  void Bind();
  void ShowRoadEnds(int page);
  void ShowButton(int b, int cleared);
  void OnClickStage(int b);

  bool _bound = false;
  std::vector<Handle<ui::Button>> _buttons;
  Handle<ui::Image> _imgLoad1, _imgLoad4;
};

}  // namespace holm
