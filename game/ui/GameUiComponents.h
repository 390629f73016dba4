#pragma once

namespace holm {

// Registers the view base, the particle generator and the HUD's widgets, so view and effect templates
// can carry them.
void RegisterGameUiComponents();

}  // namespace holm
