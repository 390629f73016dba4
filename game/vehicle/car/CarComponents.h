#pragma once
// Registers the player car's component types with the component registry.
namespace holm {

void RegisterCarComponents();

}  // namespace holm
