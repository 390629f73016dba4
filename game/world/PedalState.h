#pragma once
// The pedal block's states, as RunControl::GetState reports them for the pedals.
namespace holm {

enum class PedalState : int { None = 0, Accelerator = 1, Brake = 2 };

}  // namespace holm
