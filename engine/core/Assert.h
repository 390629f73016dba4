#pragma once
// HOLM_ASSERT(condition, message): an internal rule of the code, not an input check. Debug and
// sanitizer builds log the broken rule and stop; release builds compile it away, so a condition
// must have no side effects.
namespace holm {

[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace holm

#if defined(HOLM_ASSERTS)
#define HOLM_ASSERT(condition, message) \
  ((condition) ? static_cast<void>(0) : ::holm::AssertFailed(#condition, message, __FILE__, __LINE__))
#else
#define HOLM_ASSERT(condition, message) static_cast<void>(0)
#endif
