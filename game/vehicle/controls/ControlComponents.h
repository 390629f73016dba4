#pragma once

namespace holm {

// The steering wheel, gear lever and pedals of the HUD.
void RegisterControlComponents();

}  // namespace holm
