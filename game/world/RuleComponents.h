#pragma once

namespace holm {

// Registers the traffic-rule objects and the lane-change mission.
void RegisterRuleComponents();

}  // namespace holm
