#pragma once
// The options of the running application, for the few game components that follow them
// (autoplay for demos and measurements).
#include "platform/runtime/Options.h"

namespace platform {

const Options& RunOptions();
void RunOptions(Options options);

}  // namespace platform
