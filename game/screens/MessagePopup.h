#pragma once
// A text dialog with one OK button or yes and no buttons. Every button hides the advertisement
// beside it, shown or not, so a caller never has to track it.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/MessagePopupType.h"
#include "game/ui/ViewBase.h"

namespace holm {

class MessagePopup : public ViewBase {
 public:
  static constexpr Vec3 kPanelBesideAd{344, -1, 0};
  static constexpr Vec3 kPanelCentred{0, -1, 0};

  static std::string GetViewName() { return "MessagePopup"; }
  static void Describe(ComponentTypeBuilder<MessagePopup>& t) { ViewBase::Describe(t); }

  void SetChild() override;
  // "type" (MessagePopupType), "msg", "ads" (show the advertisement beside it), "yes", "no", "ok".
  void Initialize(const Options& options) override;
  void BackKeyAction() override;
  void OnClickNo();
  void OnClickYes();
  void OnClickOk();

  Handle<GameObject> imgPopup;
  Handle<ui::Text> lblText;
  Handle<ui::Button> btnNo, btnYes, btnYes2;

 private:
  void Bind(const Handle<ui::Button>& button, void (MessagePopup::*handler)());
  void Layout(bool besideAd, const std::string& message);
  bool CanClick() const;
  // Hides the dialog and then calls `callback`, which may open the next dialog.
  void Close(const char* sound, const LambdaFunc& callback);

  MessagePopupType _type = MessagePopupType::MP_TYPE_OK;
  LambdaFunc _yes, _no, _ok;
};

}  // namespace holm
