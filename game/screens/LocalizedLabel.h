#pragma once
// Puts a text of the text table on the label it sits on whenever the label is shown, so screen
// titles follow the player's language.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace holm {

class LocalizedLabel : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<LocalizedLabel>& t) { t.Field("entry", &LocalizedLabel::entry); }

  void OnEnable() override { Apply(); }
  void Apply();
  // Every label under `root` again, as after a language change.
  static void RefreshAll(Transform& root);

  // A TextList value.
  int entry = 0;
};

}  // namespace holm
