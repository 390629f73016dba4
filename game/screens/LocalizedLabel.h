#pragma once
// Puts a text of the text table on the label it sits on whenever the label is shown, so screen
// titles follow the player's language.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace holm {

class LocalizedLabel : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<LocalizedLabel>& t) { t.Field("entry", &LocalizedLabel::entry); }

  void OnEnable() override;

  // A TextList value.
  int entry = 0;
};

}  // namespace holm
