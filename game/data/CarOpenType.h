#pragma once
// How a car of the car table is obtained (its OpenType); any other number cannot be obtained.
namespace holm {

enum class CarOpenType : int { StageProgress = 1, Gold = 2, RewardedVideo = 3 };

}  // namespace holm
