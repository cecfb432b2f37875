/*
 * Prepares the files a run uses and turns failures into a line on stderr and a status. openInputs
 * opens the trace, loads the script, opens the frame-times file, and only then asks RunProblem,
 * which needs the loaded script; the results stay in RunFiles for the caller.
 */
#include "RunInputs.h"

#include <algorithm>
#include <cstdio>

#include "RunChecks.h"
#include "platform/core/Trace.h"

namespace platform {

// The path serves only the message; which trace is closed is Trace's own state.
bool closeTrace(const std::string& path) {
    std::string failure;
    if (Trace::Close(&failure)) return true;
    std::fprintf(stderr, "lumbra: cannot write the trace file %s: %s\n", path.c_str(), failure.c_str());
    return false;
}

// Returns 0 when the run may start and 2 when it may not.
int openInputs(const Options& options, RunFiles& files) {
    std::optional<Script>& script = files.script;
    if (!options.trace.empty() && !Trace::Open(options.trace)) {
        std::fprintf(stderr, "lumbra: cannot write the trace file %s\n", options.trace.c_str());
        return 2;
    }
    if (!options.script.empty()) {
        try {
            script = Script::Load(options.script);
        } catch (const ScriptError& e) {
            std::fprintf(stderr, "lumbra: %s\n", e.what());
            return 2;
        }
    }
    // The assignment inside the condition keeps the opened file in files; a null result means it
    // could not be opened.
    if (!options.frameTimes.empty() && !(files.frameTimes = FrameTimes::Open(options.frameTimes))) {
        std::fprintf(stderr, "lumbra: cannot write the frame times file %s\n", options.frameTimes.c_str());
        closeTrace(options.trace);
        return 2;
    }
    if (const std::string problem = RunProblem(options, script ? &*script : nullptr); !problem.empty()) {
        std::fprintf(stderr, "lumbra: %s\n", problem.c_str());
        closeTrace(options.trace);
        return 2;
    }
    // Only the presence of a quit command is tested, wherever it stands in the script.
    const bool scriptQuits = script && std::any_of(script->commands().begin(), script->commands().end(),
                                                   [](const ScriptCommand& c) { return c.verb == "quit"; });
    // A headless run has no player to close it, so something given beforehand must end it.
    if (options.headless && !options.seconds && !options.frames && !scriptQuits) {
        std::fprintf(stderr, "lumbra: a headless run needs --seconds, --frames or a script that quits\n%s\n",
                     Usage());
        return 2;
    }
    return 0;
}

}  // namespace platform
