#pragma once

namespace holm {

// Registers the goal, the parking spaces and gates, the guide arrows and the road notices.
void RegisterParkingComponents();

}  // namespace holm
