#pragma once
// What a run reads and writes besides its content: the trace, the frame-times file, the script
// and the ad settings, opened and checked before the engine starts.
#include <memory>
#include <optional>
#include <string>

#include "FrameTimes.h"
#include "platform/ads/AdsModule.h"
#include "platform/core/Script.h"
#include "platform/runtime/Options.h"

namespace platform {

struct RunFiles {
    std::optional<Script> script;
    std::shared_ptr<FrameTimes> frameTimes;
    ads::AdSettings adSettings;
};

// Closes the trace, saying so when it could not all be written; false then.
bool closeTrace(const std::string& path);

// The run's first step: the trace and the frame-times file opened and the script read, before
// anything starts; the usage status 2 when one cannot be used, or when a headless run would
// never end.
int openInputs(const Options& options, RunFiles& files);

}  // namespace platform
