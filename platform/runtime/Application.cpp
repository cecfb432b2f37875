/*
 * Runs the program from command line to exit code. RunMain parses the options and reports escaped
 * exceptions; Application::Run checks the options, sets up content, types and signals, loads the
 * first scene and steps the engine until a limit, a quit request or a signal ends the loop. Exit
 * code 2 stands for a start that was refused, 1 for a failure in loading or running, and 0 for a
 * normal end.
 */
#include "platform/runtime/Application.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Script.h"
#include "platform/core/Trace.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneLoader.h"
#include "platform/runtime/Components.h"

namespace platform {
namespace {

// Shared by the signal handler, RequestQuit and the main loop, which looks at it once per frame.
std::atomic<bool> quitSignal{false};

void onSignal(int) {
    // Sets a flag and nothing more, as little else is allowed inside a signal handler.
    quitSignal = true;
}

// Feeds the script's due commands into the first step of each frame.
class ScriptModule : public EngineModule {
public:
    ScriptModule(Engine& engine, Script script) : engine_(engine), script_(std::move(script)) {}
    void BeginFrame() override { script_.RunDue(engine_, nullptr); }

private:
    Engine& engine_;
    Script script_;
};

bool loadFirstScene(Engine& engine, const std::string& scene) {
    SceneManager& scenes = engine.scenes();
    if (scenes.sceneCountInBuildSettings() == 0) {
        Log::Error("the build list has no scenes");
        return false;
    }
    std::string name = scene.empty() ? scenes.buildList().front() : scene;
    // A text of digits alone is an index from 0 into the build list: "2" picks the third scene.
    // Anything else is taken as a scene name.
    if (!scene.empty() && scene.find_first_not_of("0123456789") == std::string::npos) {
        const size_t index = std::stoul(scene);
        if (index >= scenes.buildList().size()) {
            Log::Error("scene index " + scene + " is outside the build list of " +
                       std::to_string(scenes.buildList().size()) + " scenes");
            return false;
        }
        name = scenes.buildList()[index];
    }
    return scenes.LoadNow(name);
}

}  // namespace

Application::Application(Options options, std::filesystem::path defaultContent,
                         std::function<void()> registerTypes)
    : options_(std::move(options)),
      defaultContent_(std::move(defaultContent)),
      registerTypes_(std::move(registerTypes)) {}

void Application::RequestQuit() {
    quitSignal = true;
}

int Application::Run() {
    if (!options_.trace.empty() && !Trace::Open(options_.trace)) {
        std::fprintf(stderr, "lumbra: cannot write the trace file %s\n", options_.trace.c_str());
        return 2;
    }
    std::optional<Script> script;
    if (!options_.script.empty()) {
        try {
            script = Script::Load(options_.script);
        } catch (const ScriptError& e) {
            std::fprintf(stderr, "lumbra: %s\n", e.what());
            return 2;
        }
    }
    // Worked out here because the script is moved into its module further down.
    const bool scriptQuits = script && std::any_of(script->commands().begin(), script->commands().end(),
                                                   [](const ScriptCommand& c) { return c.verb == "quit"; });
    // Without one of these limits, a headless run would have no planned end.
    if (options_.headless && !options_.seconds && !options_.frames && !scriptQuits) {
        std::fprintf(stderr, "lumbra: a headless run needs --seconds, --frames or a script that quits\n%s\n",
                     Usage());
        return 2;
    }

    // Set before Install, which reads the build list from this directory.
    Resources::contentDirectory(options_.contentDir.empty() ? defaultContent_
                                                            : std::filesystem::path(options_.contentDir));
    if (options_.seed) Random::seed(*options_.seed);
    Screen::size(options_.width, options_.height);
    // Component types must be known before the first scene loads, since the loader refuses a type
    // name it cannot find.
    RegisterComponents();
    if (registerTypes_) registerTypes_();

    // Clears a request left from an earlier run, and so also one made before this point.
    quitSignal = false;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    int status = 0;
    {
        Engine engine;
        try {
            SceneLoader::Install(engine);
        } catch (const LoadError& e) {
            Log::Error(e.what());
            Trace::Close();
            return 1;
        }
        // Added before the first scene loads, so the script's module is in place from the first
        // step on.
        if (script) engine.AddModule(std::make_shared<ScriptModule>(engine, std::move(*script)));
        if (!loadFirstScene(engine, options_.scene)) {
            Trace::Close();
            return 1;
        }

        const double fps = options_.fps.value_or(60.0);
        const double step = 1.0 / fps;
        auto last = std::chrono::steady_clock::now();
        while (!engine.quitRequested() && !quitSignal) {
            // Both limits are tested before a step, so a limit of 0 frames runs none.
            if (options_.frames && engine.clock().frameCount >= *options_.frames) break;
            // The small slack absorbs rounding: sixty steps of 1/60 may add up to a hair under 1
            // second, which would otherwise cost an extra frame.
            if (options_.seconds && engine.clock().realtime >= *options_.seconds - 1e-9) break;
            // A headless run keeps this fixed step and does not wait, so its game time does not
            // depend on the machine's speed.
            double delta = step;
            if (!options_.headless) {
                // On the real clock: hold to the frame rate, measure what the frame took.
                std::this_thread::sleep_until(last + std::chrono::duration<double>(step));
                // Read after the sleep, so that delta covers work and waiting. At 60 frames per
                // second a frame of 25 ms is past its 16.7 ms mark, the sleep returns at once, and
                // delta is about 0.025.
                const auto now = std::chrono::steady_clock::now();
                delta = std::chrono::duration<double>(now - last).count();
                last = now;
            }
            engine.Step(delta);
        }
        // Sent while the engine and its scene still exist; the engine is destroyed at the end of
        // this block.
        engine.SendApplicationQuit();
        Trace::Flush();
    }
    Trace::Close();
    return status;
}

int RunMain(int argc, char** argv, std::filesystem::path defaultContent,
            std::function<void()> registerTypes) {
    Options options;
    try {
        // The first argument is the program's own name and is skipped.
        options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::fprintf(stderr, "lumbra: %s\n%s\n", e.what(), Usage());
        return 2;
    }
    if (options.help) {
        std::printf("%s\n", Usage());
        return 0;
    }
    try {
        return Application(std::move(options), std::move(defaultContent), std::move(registerTypes)).Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lumbra: %s\n", e.what());
        // An exception skips the closing call at the end of Run, so the trace is closed here.
        Trace::Close();
        return 1;
    }
}

}  // namespace platform
