#pragma once

namespace holm {

// Registers the view base and the particle generator, so view and effect templates can carry them.
void RegisterGameUiComponents();

}  // namespace holm
