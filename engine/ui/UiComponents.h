#pragma once
// Registers every UI component type with its template fields.
namespace holm::ui {
void RegisterUiComponents();
}  // namespace holm::ui

namespace holm {
using ui::RegisterUiComponents;
}  // namespace holm
