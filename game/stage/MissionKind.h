#pragma once
// The stage's mission kinds; the number is the mission panel's index in the HUD.
namespace holm {

enum class MissionKind : int { Goal = 0, Parking = 1, Overtaking = 2, LaneChange = 3 };

}  // namespace holm
