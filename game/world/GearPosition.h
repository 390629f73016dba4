#pragma once
// The gear lever's positions, as RunControl::GetState reports them for the lever.
namespace holm {

enum class GearPosition : int { D = 0, N = 1, R = 2, P = 3 };

}  // namespace holm
