#pragma once

namespace holm {

// Registers the world objects the stage places, so templates can carry them.
void RegisterWorldComponents();

}  // namespace holm
