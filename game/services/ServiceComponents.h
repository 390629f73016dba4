#pragma once

namespace holm {

// Registers the services' views (the house-ad cards) with the component registry.
void RegisterServiceComponents();

}  // namespace holm
