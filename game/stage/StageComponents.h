#pragma once

namespace holm {

// Registers the stage loader, the road builders and the run controller, so templates can carry them.
void RegisterStageComponents();

}  // namespace holm
