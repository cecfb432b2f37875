#pragma once
// What a run asks for that could never happen, found before its first frame: a script key or
// pad button no input has, a screenshot after the run's end, a songs folder that is not there.
#include <string>

#include "platform/core/Script.h"
#include "platform/runtime/Options.h"

namespace platform {

// The first such problem as its one line (without the program's name), else empty.
std::string RunProblem(const Options& options, const Script* script);

}  // namespace platform
