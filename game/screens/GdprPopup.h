#pragma once
// The consent choice again, from the options: a page that explains, then agree or decline.
// Declining quits, and the consent screen comes back at the next start.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/ViewBase.h"

namespace holm {

class GdprPopup : public ViewBase {
 public:
  static std::string GetViewName() { return "GdprPopup"; }
  static void Describe(ComponentTypeBuilder<GdprPopup>& t) { ViewBase::Describe(t); }

  void SetChild() override;
  void Initialize(const Options& options) override;
  void BackKeyAction() override;

  void OnClickNext();
  void OnClickAgree();
  void OnClickDisagree();
  void OnClickDetails();

  Handle<GameObject> _firstPage, _secondPage;
  Handle<ui::Button> btnNext, btnAgree, btnDisagree, btnDetails;

 private:
  bool CanClick() const;
  void ShowPage(bool second);
  static void Press(const Handle<ui::Button>& button, const char* sound);
};

}  // namespace holm
