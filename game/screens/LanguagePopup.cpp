/*
 * Fills the language list, marks the current choice and stores a new one through MainManager.
 * Initialize binds the buttons, keeps the caller's "chosen" callback and sets the marks. A click
 * reaches Choose with the button's code, which saves, hides the popup and then runs the callback.
 */
#include "game/screens/LanguagePopup.h"

#include "engine/ui/Text.h"
#include "game/progress/MainManager.h"
#include "game/shell/MyUtils.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {

// In LANGUAGE order.
constexpr std::array<const char*, LanguagePopup::kLanguageCount> kNames{
    "한국어",   "English",          "日本語",    "简体中文",   "繁體中文", "Deutsch", "Italiano", "Español",
    "Français", "Bahasa Indonesia", "Português", "Tiếng Việt", "Türkçe",   "ไทย",     "Русский",  "हिन्दी"};

// A missing button or a button without "imgOn" is passed over.
void SetMark(const Handle<ui::Button>& button, bool on) {
  if (ui::Button* target = button.Get())
    if (GameObject* mark = ViewBase::FindChildObject(&target->transform(), "imgOn")) mark->SetActive(on);
}

}  // namespace

// Following the device, it calls itself once more with the language now in use. Code 1 gives
// "English"; a code outside the table, such as 16, gives an empty string.
std::string LanguagePopup::NameOf(int languageCode) {
  if (languageCode == HardWareInfo::kDeviceLanguage) return NameOf(static_cast<int>(MainManager::Instance()->language));
  return languageCode >= 0 && languageCode < static_cast<int>(kLanguageCount)
             ? kNames[static_cast<size_t>(languageCode)]
             : "";
}

void LanguagePopup::SetChild() {
  Transform& root = transform();
  for (size_t n = 0; n < kLanguageCount; ++n) {
    btnLanguage[n] = FindChildComponent<ui::Button>(&root, "imgPopup/Grid/btnLang" + std::to_string(n));
    ui::Button* button = btnLanguage[n].Get();
    if (!button) continue;
    if (auto* name = FindChildComponent<ui::Text>(&button->transform(), "lblName")) name->SetText(kNames[n]);
    Handle<LanguagePopup> self(this);
    // Captured by value, so each listener keeps the number of its own button.
    const int code = static_cast<int>(n);
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, code] {
      if (LanguagePopup* popup = self.Get()) popup->Choose(code);
    });
  }
  btnDevice = FindChildComponent<ui::Button>(&root, "imgPopup/btnDevice");
  if (ui::Button* device = btnDevice.Get()) {
    Handle<LanguagePopup> self(this);
    device->onClick.RemoveAllListeners();
    device->onClick.AddListener([self] {
      if (LanguagePopup* popup = self.Get()) popup->Choose(HardWareInfo::kDeviceLanguage);
    });
  }
  btnExit = FindChildComponent<ui::Button>(&root, "imgPopup/btnExit");
  BindClick(btnExit.Get(), *this, &LanguagePopup::BackKeyAction);
}

void LanguagePopup::Initialize(const Options& options) {
  SetChild();
  _chosen = options.Get<LambdaFunc>("chosen");
  MarkChosen(MainManager::Instance()->GetChosenLanguage());
}

// Every mark is set on or off, so the one of an earlier choice goes out.
void LanguagePopup::MarkChosen(int languageCode) {
  for (size_t n = 0; n < kLanguageCount; ++n) SetMark(btnLanguage[n], static_cast<int>(n) == languageCode);
  SetMark(btnDevice, languageCode == HardWareInfo::kDeviceLanguage);
}

bool LanguagePopup::CanClick() const { return UIManager::Instance()->IsTopView(GetViewName()) && !lockButton(); }

void LanguagePopup::Choose(int languageCode) {
  if (!CanClick()) return;
  MyUtils::PlayClickSound("Sounds/SFX/GU1");
  MainManager::Instance()->SetChosenLanguage(languageCode);
  UIManager::Instance()->Hide(GetViewName());
  // Runs a copy, so a callback that opens this popup again can replace _chosen while it runs.
  if (LambdaFunc chosen = _chosen) chosen();
}

// Leaves the setting as it was and does not run _chosen.
void LanguagePopup::BackKeyAction() {
  MyUtils::PlayClickSound("Sounds/SFX/GU2");
  UIManager::Instance()->Hide(GetViewName());
}

}  // namespace holm
