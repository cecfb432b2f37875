/*
 * Prints a broken invariant's place, condition and meaning to stderr, flushing before abort, which
 * may not flush streams.
 */
#include "platform/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace platform::detail {

void BrokenInvariant(const char* condition, const char* meaning, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken invariant (%s): %s\n", file, line, condition, meaning);
    std::fflush(stderr);
    std::abort();
}

}  // namespace platform::detail
