#pragma once
#include <cstdint>

namespace holm {

// Buttons of the message popup: one OK button, or yes and no.
enum class MessagePopupType : int32_t { MP_TYPE_OK = 0, MP_TYPE_YESNO = 1 };

}  // namespace holm
