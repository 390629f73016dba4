#pragma once

namespace holm {

// Registers the game's scene scripts, screens and dialogs, so scenes and view templates can carry them.
void RegisterScreenComponents();

}  // namespace holm
