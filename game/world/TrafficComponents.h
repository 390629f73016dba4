#pragma once

namespace holm {

// Registers the traffic on car paths.
void RegisterTrafficComponents();

}  // namespace holm
