#pragma once

namespace holm {

// Registers the screens that frame a run's start, so view templates can carry them.
void RegisterMatchComponents();

}  // namespace holm
