#pragma once
#include <string_view>

// HS_ASSERT(condition, message): an invariant of the engine or the game (not
// a check of outside input, which is handled and reported). Checked in debug
// and sanitizer builds, where a broken one logs where and why and aborts, so
// the sanitizers and tests stop at the first wrong state; release builds
// compile it out (the condition is not evaluated).
#if defined(HS_ASSERTS) || !defined(NDEBUG)
#define HS_ASSERTS_ON 1
#define HS_ASSERT(condition, message) \
  ((condition) ? (void)0 : ::hs::AssertFailed(#condition, (message), __FILE__, __LINE__))
#else
#define HS_ASSERTS_ON 0
#define HS_ASSERT(condition, message) ((void)sizeof(!(condition)))
#endif

// HS_CHECK(condition, message[, value]): a call across an ownership or
// handle boundary that its caller got wrong (a target missing or destroyed,
// no scene to work in). Outside code can do that, so it is refused in every
// build, never asserted: when the condition fails the error is logged with the
// condition, file and line, and the function returns (`value`, if given).
#define HS_CHECK(condition, message, ...)                           \
  do {                                                              \
    if (!(condition)) [[unlikely]] {                                \
      ::hs::CheckFailed(#condition, (message), __FILE__, __LINE__); \
      return __VA_ARGS__;                                           \
    }                                                               \
  } while (false)

namespace hs {
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file,
                               int line);
// Logs "MESSAGE (CONDITION is false at FILE:LINE)" as an error.
void CheckFailed(const char* condition, std::string_view message, const char* file, int line);
}  // namespace hs
