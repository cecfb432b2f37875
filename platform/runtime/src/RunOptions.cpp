/*
 * Keeps one process-wide set of options, default-built on first use and replaced whole by the
 * setter.
 */
#include "platform/runtime/RunOptions.h"

namespace platform {
namespace {
Options& current() {
    static Options options;
    return options;
}
}  // namespace

const Options& RunOptions() { return current(); }
void RunOptions(Options options) { current() = std::move(options); }

}  // namespace platform
