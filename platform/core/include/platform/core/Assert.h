#pragma once
// Checks of invariants of the engine's modules and of the framework's own bookkeeping. In debug
// builds (NDEBUG not defined) a broken one writes the condition, where it is and what it means to
// standard error, then aborts: a broken invariant is a fault of the code, never of the content or
// the player, which get their one-line errors instead. Optimized builds leave the checks out.

namespace platform::detail {

[[noreturn]] void BrokenInvariant(const char* condition, const char* meaning, const char* file, int line);

}  // namespace platform::detail

#ifdef NDEBUG
#define PLATFORM_ASSERT(condition, meaning) static_cast<void>(sizeof(!(condition)))
#else
#define PLATFORM_ASSERT(condition, meaning) \
    ((condition) ? static_cast<void>(0)     \
                 : ::platform::detail::BrokenInvariant(#condition, meaning, __FILE__, __LINE__))
#endif
