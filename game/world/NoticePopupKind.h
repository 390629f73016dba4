#pragma once
#include <cstdint>

namespace holm {

// The help page a notice popup opens; the value is the page number the help popup shows.
enum class NoticePopupKind : int32_t {
  NoticePopup_3 = 3,
  NoticePopup_3_1 = 4,
  NoticePopup_5 = 5,
  NoticePopup_6 = 6,
  NoticePopup_16 = 16,
  NoticePopup_21 = 21,
};

}  // namespace holm
