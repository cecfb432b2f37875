#include "platform/runtime/Application.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <random>
#include <thread>

#include <SDL.h>
#include "platform/ads/AdsModule.h"
#include "platform/audio/AudioModule.h"

#include "Components.h"
#include "DebugLines.h"
#include "FrameLoop.h"
#include "FrameTimes.h"
#include "PageHooks.h"
#include "RunInputs.h"
#include "WindowControls.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Script.h"
#include "platform/core/Trace.h"
#include "platform/core/Worker.h"
#include "platform/input/InputModule.h"
#include "platform/physics2d/DebugDraw.h"
#include "platform/physics2d/Physics2DWorld.h"
#include "platform/render/EarlyImages.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/RenderModule.h"
#include "platform/render/WindowTarget.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneLoader.h"
#include "platform/runtime/RunOptions.h"
#include "platform/storage/DataDirectory.h"
#include "platform/ui/UiModule.h"
#include "platform/web/OpenURL.h"

namespace platform {
namespace {

std::atomic<bool> quitSignal{false};

constexpr double kWindowPreparationSeconds = 0.006;

void onSignal(int) {
    quitSignal = true;
}

// Feeds the script's due commands into the first step of each frame, through the input path.
class ScriptModule : public EngineModule {
public:
    ScriptModule(Engine& engine, Script script, ScriptInput& input)
        : engine_(engine), script_(std::move(script)), input_(input) {}
    void BeginFrame() override { script_.RunDue(engine_, &input_); }
    void WhilePaused() override { script_.RunDue(engine_, &input_); }

private:
    Engine& engine_;
    Script script_;
    ScriptInput& input_;
};

// Requests the screenshots of --screenshot FILE --at SECONDS when their real time comes.
class ScreenshotModule : public EngineModule {
public:
    ScreenshotModule(Engine& engine, RenderModule& render, std::vector<Screenshot> shots)
        : engine_(engine), render_(render), shots_(std::move(shots)) {}
    void BeginFrame() override {
        std::erase_if(shots_, [this](const Screenshot& shot) {
            if (engine_.clock().runtime + Clock::tolerance < shot.at) return false;
            render_.RequestScreenshot(shot.file);
            return true;
        });
    }
    // What a paused game shows (the hint to turn an upright screen) is pictured too.
    void WhilePaused() override { BeginFrame(); }

private:
    Engine& engine_;
    RenderModule& render_;
    std::vector<Screenshot> shots_;
};

// The window, or an offscreen picture when a headless run takes screenshots; nothing otherwise.
// Without a display the window cannot open: the run goes on headless and says so.
std::unique_ptr<RenderTarget> makeTarget(Options& options) {
    if (!options.headless) {
        try {
            WindowSettings settings;
            settings.size = {options.width, options.height};
            settings.vsync = !options.fps;
            return std::make_unique<WindowTarget>(settings);
        } catch (const std::exception& e) {
            Log::Warning(std::string("no window could be opened (") + e.what() + "): running headless");
            options.headless = true;
            if (!options.seconds && !options.frames) options.seconds = 60;
        }
    }
    if (!options.screenshots.empty())
        return std::make_unique<OffscreenTarget>(PixelSize{options.width, options.height});
    return nullptr;
}

// The scene that --scene names (by name or build index), else the build list's first; false,
// with an error line, when there is none such.
bool firstSceneName(Engine& engine, const std::string& scene, std::string& name) {
    SceneManager& scenes = engine.scenes();
    if (scenes.sceneCountInBuildSettings() == 0) {
        Log::Error("the build list has no scenes");
        return false;
    }
    name = scene.empty() ? scenes.buildList().front() : scene;
    if (!scene.empty() && scene.find_first_not_of("0123456789") == std::string::npos) {
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
        if (error != std::errc() || end != scene.data() + scene.size() || index >= scenes.buildList().size()) {
            Log::Error("scene index " + scene + " is outside the build list of " +
                       std::to_string(scenes.buildList().size()) + " scenes");
            return false;
        }
        name = scenes.buildList()[index];
    }
    return true;
}

// What the whole process shares: the content, the random seed, the data directory, the screen,
// the types scenes name, and the signals that end the run.
void prepareProcess(const Options& options, const std::filesystem::path& defaultContent,
                    const std::function<void()>& registerTypes) {
    Resources::contentDirectory(options.contentDir.empty() ? defaultContent
                                                           : std::filesystem::path(options.contentDir));
    if (options.seed) Random::seed(*options.seed);
    DataDirectory::path(options.dataDir);
    Screen::size(options.width, options.height);
    RunOptions(options);
    RegisterComponents();
    if (registerTypes) registerTypes();

    quitSignal = false;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGHUP, onSignal);
}

// The ad networks' settings with the --ads items over them; 1 for a broken settings file, 2 for
// a bad item.
int loadAdSettings(const Options& options, ads::AdSettings& settings) {
    try {
        settings = ads::AdSettings::Load();
    } catch (const LoadError& e) {
        Log::Error(e.what());
        closeTrace(options.trace);
        return 1;
    }
    if (options.ads.empty()) return 0;
    try {
        settings.Override(options.ads);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "lumbra: option --ads: %s\n", e.what());
        closeTrace(options.trace);
        return 2;
    }
    return 0;
}

// The engine's modules in the order the frame calls them; the render module, when there is one,
// in `renderModule`.
void addModules(Engine& engine, Options& options, RunFiles files,
                const std::vector<Application::ModuleFactory>& extraModules, RenderModule*& renderModule) {
    auto target = makeTarget(options);
    auto* window = dynamic_cast<WindowTarget*>(target.get());
    WorkInStep(options.headless);
    // Headless runs load scenes by a fixed number of steps a frame, so they repeat; with a
    // window the loads take a slice of each frame instead.
    if (!options.headless) engine.scenes().preparationBudget({1, kWindowPreparationSeconds});
    // The frame's work is logged from the start of the first module's frame.
    if (target && files.frameTimes) engine.AddModule(files.frameTimes->FrameStart());
    AudioSettings audio;
    audio.output = options.headless ? AudioOutput::Null : AudioOutput::Device;
    audio.bufferFrames = options.audioBuffer;
    engine.AddModule(std::make_shared<AudioModule>(engine, audio));
    engine.AddModule(std::make_shared<Physics2DWorld>(engine));
    // The ad networks answer before the interface lays out, so that an ad opening this
    // frame is already in place for input.
    const std::uint64_t adSeed = options.seed ? *options.seed : std::random_device()();
    engine.AddModule(std::make_shared<ads::AdsModule>(engine, std::move(files.adSettings), adSeed, options.headless));
    UrlOpener::enabled(!options.headless);
    if (target) {
        auto render = std::make_shared<RenderModule>(engine, std::move(target));
        render->drawOnlyForScreenshots(!window);
#ifndef __EMSCRIPTEN__
        // A page's canvas is the browser's to pace and show.
        render->restWhenStill(window != nullptr);
#endif
        engine.AddModule(render);
        if (options.debugDraw) {
            auto lines = std::make_shared<DebugDraw>();
            engine.AddModule(lines);
            engine.AddModule(std::make_shared<DebugLines>(*lines, *render));
        }
        if (!options.screenshots.empty())
            engine.AddModule(std::make_shared<ScreenshotModule>(engine, *render, options.screenshots));
        renderModule = render.get();
        if (files.frameTimes) {
            files.frameTimes->Follow(engine, *render);
            engine.AddModule(std::move(files.frameTimes));
        }
    }
    auto ui = std::make_shared<UiModule>(engine);
    engine.AddModule(ui);
    auto input = std::make_shared<InputModule>(engine, ui->eventSystem());
    engine.AddModule(input);
    if (renderModule) {
        auto controls = std::make_shared<WindowControls>(engine, *renderModule, window);
        if (window)
            input->windowListener([controls = controls.get(), renderModule](const SDL_Event& event) {
                controls->Listen(event);
                // Uncovered, the window shows the last frame again only if it is drawn again.
                if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
                    renderModule->Redraw();
            });
        engine.AddModule(controls);
    }
    // Pads only where a player sits at a window: a headless run stays the same run whatever is
    // plugged into the machine.
    if (window) input->StartGamepads();
    if (files.script) engine.AddModule(std::make_shared<ScriptModule>(engine, std::move(*files.script), *input));
    for (const Application::ModuleFactory& make : extraModules) engine.AddModule(make(engine));
}

// The engine ready for its first frame: scene files readable, modules in place, the first
// scene shown; 1 when content is broken.
int startEngine(Engine& engine, Options& options, RunFiles files,
                const std::vector<Application::ModuleFactory>& extraModules, RenderModule*& renderModule) {
    try {
        SceneLoader::Install(engine);
    } catch (const LoadError& e) {
        Log::Error(e.what());
        closeTrace(options.trace);
        return 1;
    }
    std::string first;
    if (!firstSceneName(engine, options.scene, first)) {
        closeTrace(options.trace);
        // A scene the build list has no place for is a bad option; no scenes at all, broken content.
        return options.scene.empty() ? 1 : 2;
    }
    // Its images decode on other threads while the window opens.
    if (!options.headless) EarlyImages::Start(first);
    addModules(engine, options, std::move(files), extraModules, renderModule);
    if (!engine.scenes().LoadNow(first)) {
        closeTrace(options.trace);
        return 1;
    }
    return 0;
}

// The frames until the run ends, then the quit notifications and the trace closed; the exit
// status (always 0 in a browser page, where the loop outlives this call).
int runFrames(std::shared_ptr<Engine> running, RenderModule* renderModule, const Options& options) {
    // Headless: a fixed step on a simulated clock. Window: vsync paces the frames unless
    // --fps caps them (or frees them with 0).
    const double fps = options.fps.value_or(60.0);
    const double step = fps > 0 ? 1.0 / fps : 0.0;
    const bool capped = !options.headless && options.fps && fps > 0;
    // A frame that rests shows nothing, so no vsync paces it: the loop waits out the display's
    // interval itself (--fps paces every frame anyway).
    const auto* window = renderModule ? dynamic_cast<const WindowTarget*>(&renderModule->renderer().target()) : nullptr;
    const auto rest = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(
        window && !options.fps ? window->refreshInterval() : 0.0));
    // --seconds and --frames count the run's own time and steps, pauses included, so that a run
    // paused for good still ends.
    auto frame = [running, renderModule, options, step, rest, steps = 0L, last = std::chrono::steady_clock::now(),
                  flushed = std::chrono::steady_clock::now()]() mutable {
        Engine& engine = *running;
        if (engine.quitRequested() || quitSignal) return false;
        if (options.frames && steps++ >= *options.frames) return false;
        if (options.seconds && engine.clock().runtime >= *options.seconds - 1e-9) return false;
        double delta = step;
        if (!options.headless) {
#ifndef __EMSCRIPTEN__
            // Nothing is drawn while paused, so no vsync paces the loop (a browser paces its
            // animation frames itself).
            if (engine.paused()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
#endif
            const auto now = std::chrono::steady_clock::now();
            delta = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        engine.Step(delta);
        // The trace reaches its file at least every tenth of a second of real time, so that a
        // run can be watched from outside while it goes on.
        if (Trace::enabled()) {
            const auto now = std::chrono::steady_clock::now();
            if (now - flushed > std::chrono::milliseconds(100)) {
                Trace::Flush();
                flushed = now;
            }
        }
        if (rest.count() > 0 && renderModule->rested()) std::this_thread::sleep_until(last + rest);
        return true;
    };
#ifdef __EMSCRIPTEN__
    PageHooks::Attach(running);
#endif
    // The desktop's status once the loop is over; a browser page has none to give.
    auto status = std::make_shared<int>(0);
    auto finish = [running = std::move(running), renderModule, status, options]() mutable {
        running->SendApplicationQuit();
        Trace::Flush();
        if (renderModule && renderModule->failedScreenshots() > 0) *status = 2;
        running.reset();
        if (!closeTrace(options.trace)) *status = 2;
    };
    RunFrames(capped ? std::optional<double>(fps) : std::nullopt, std::move(frame), std::move(finish));
    return *status;
}

}  // namespace

Application::Application(Options options, std::filesystem::path defaultContent,
                         std::function<void()> registerTypes)
    : options_(std::move(options)),
      defaultContent_(std::move(defaultContent)),
      registerTypes_(std::move(registerTypes)) {}

int Application::Run() {
    RunFiles files;
    if (const int status = openInputs(options_, files)) return status;
    prepareProcess(options_, defaultContent_, registerTypes_);
    if (const int status = loadAdSettings(options_, files.adSettings)) return status;
    // The engine outlives this call where the frame loop does (in a browser page).
    auto running = std::make_shared<Engine>();
    RenderModule* renderModule = nullptr;
    if (const int status = startEngine(*running, options_, std::move(files), extraModules_, renderModule))
        return status;
    return runFrames(std::move(running), renderModule, options_);
}

namespace {

int runMain(int argc, char** argv, std::filesystem::path defaultContent, std::function<void()> registerTypes) {
    Options options;
    try {
        options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
#ifdef __EMSCRIPTEN__
        RefuseInPage(options);
#endif
    } catch (const UsageError& e) {
        std::fprintf(stderr, "lumbra: %s\n%s\n", e.what(), Usage());
        return 2;
    }
    if (options.help) {
        std::printf("%s\n", Usage());
        return 0;
    }
    try {
        return Application(options, std::move(defaultContent), std::move(registerTypes)).Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lumbra: %s\n", e.what());
        closeTrace(options.trace);
        return 1;
    }
}

}  // namespace

int RunMain(int argc, char** argv, std::filesystem::path defaultContent,
            std::function<void()> registerTypes) {
    const int status = runMain(argc, argv, std::move(defaultContent), std::move(registerTypes));
#ifdef __EMSCRIPTEN__
    if (status != 0) PageHooks::Stopped();
#endif
    return status;
}

}  // namespace platform
