#pragma once
// The language chooser of the options: the sixteen languages, each under its own name, and "the
// device's", which follows the language the device reports. The choice is kept in the settings.
#include <array>
#include <string>

#include "engine/ui/Button.h"
#include "game/progress/HardWareInfo.h"
#include "game/ui/ViewBase.h"

namespace holm {

class LanguagePopup : public ViewBase {
 public:
  static constexpr size_t kLanguageCount = HardWareInfo::kLanguageCount;
  static std::string GetViewName() { return "LanguagePopup"; }
  static void Describe(ComponentTypeBuilder<LanguagePopup>& t) { ViewBase::Describe(t); }
  // A LANGUAGE value's own name; following the device, the name of the language it reported.
  static std::string NameOf(int languageCode);

  void SetChild() override;
  // Option "chosen" (LambdaFunc): runs after a language was chosen.
  void Initialize(const Options& options) override;
  void BackKeyAction() override;
  // A LANGUAGE value, or HardWareInfo::kDeviceLanguage.
  void Choose(int languageCode);

  // btnLanguage[n] chooses language n; btnDevice follows the device.
  std::array<Handle<ui::Button>, kLanguageCount> btnLanguage;
  Handle<ui::Button> btnDevice, btnExit;

 private:
  bool CanClick() const;
  void MarkChosen(int languageCode);
  LambdaFunc _chosen;
};

}  // namespace holm
