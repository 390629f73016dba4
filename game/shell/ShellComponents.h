#pragma once

namespace holm {

// Registers the scene scripts and views of the app shell, so scene and view templates can carry them.
void RegisterShellComponents();

}  // namespace holm
