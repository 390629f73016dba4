#pragma once

namespace holm {

// Registers the game's screens and dialogs, so view templates can carry them.
void RegisterScreenComponents();

}  // namespace holm
