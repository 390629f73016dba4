#pragma once
#include <cstdint>

namespace holm {

// Which template list a car path draws its cars from.
enum class CarType : int32_t { CarType_Car = 0, CarType_Bus = 1 };

}  // namespace holm
