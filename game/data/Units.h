#pragma once
// Unit conversions; one unit of length is one metre.
namespace holm {

// Metres per second to kilometres per hour.
constexpr float kKmhPerMps = 3.6f;

}  // namespace holm
