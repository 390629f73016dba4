/*
 * Fixes the numbers of the three colours a light shows.
 */
#pragma once
#include <cstdint>

namespace holm {

enum class TrafficLightColor : int32_t { Red = 0, Green = 1, Yellow = 2 };

}  // namespace holm
