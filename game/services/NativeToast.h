#pragma once
// A line over the game that stays off the view stack: the desktop's toast at the bottom, gone by
// itself after its time, and the match's waiting dialog, which stays until it is taken down and
// keeps pointers off what lies under it.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/ViewBase.h"

namespace holm {

class NativeToast : public ViewBase {
 public:
  static constexpr const char* kToastView = "NativeToast";
  static constexpr const char* kWaitingView = "NativeWaiting";
  static void Describe(ComponentTypeBuilder<NativeToast>& t) { ViewBase::Describe(t); }

  // A new copy of `viewName` showing `text` for `seconds` of real time (forever when not above 0);
  // null without a template.
  static NativeToast* Pop(const std::string& viewName, const std::string& text, float seconds);

  void Update() override;

 private:
  float _secondsLeft = 0;
};

}  // namespace holm
