#pragma once
// One run of the game: the engine with its modules, the first scene, the frame loop on the real
// clock (window) or a simulated one (headless), the script, the trace and the exit status.
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Options.h"

namespace platform {

class Engine;
class EngineModule;

class Application {
public:
    // `registerTypes` makes the game's component and asset types known before any scene loads.
    Application(Options options, std::filesystem::path defaultContent, std::function<void()> registerTypes);
    // 0 after a normal end, 1 when content is broken, 2 for a bad script, or a trace, screenshot
    // or frame-times file that could not be written.
    int Run();

    // A module added to the engine after the run's own, before the first scene loads; for
    // measurements that watch a whole run (the soak).
    using ModuleFactory = std::function<std::shared_ptr<EngineModule>(Engine&)>;
    void AddModule(ModuleFactory factory) { extraModules_.push_back(std::move(factory)); }

private:
    std::vector<ModuleFactory> extraModules_;
    Options options_;
    std::filesystem::path defaultContent_;
    std::function<void()> registerTypes_;
};

// The command-line entry: parses the options, prints usage errors (status 2) and runs.
int RunMain(int argc, char** argv, std::filesystem::path defaultContent, std::function<void()> registerTypes);

}  // namespace platform
