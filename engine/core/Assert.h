#pragma once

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

namespace hs {
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file,
                               int line);
}  // namespace hs
