#pragma once
// An on/off switch: a click flips it (while interactable), its graphic (the checkmark) shows only
// while on, and onValueChanged hears every change. In a ToggleGroup turning one on turns the
// others off, and the last one on cannot be switched off unless the group allows it.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace holm::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;
  // Shown while on.
  Handle<Graphic> graphic;

  static void Describe(ComponentTypeBuilder<Toggle>& t);

  bool isOn() const { return _isOn; }
  // Changes the value by the group's rules and tells the listeners.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* group() const { return _group.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  // Off past the group's keep-one-on rule (the group itself switching the others off).
  void ForceOff(bool notify);
  void ShowGraphic();

  bool _isOn = false;
  Handle<ToggleGroup> _group;
};

}  // namespace holm::ui
