// The soak: a round played by the player bot, headless, for hours of simulated time, as
// `lumbra --headless --autoplay` plays it. Every simulated hour it writes the live objects,
// routines and physics bodies, the memory in use and the processor time that hour took; with
// --check it fails unless they stay flat.
//
//     soak [--scene Round|Round2p] [--hours N] [--fps N] [--check]
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "game/Registration.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics2d/Physics2DWorld.h"
#include "platform/runtime/Application.h"

namespace {

struct Hour {
    std::size_t objects = 0, routines = 0, bodies = 0;  // the most seen in the hour
    double megabytes = 0;                                // resident at the hour's end
    double seconds = 0;                                  // processor time of the hour
};

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Watches the run from the first step of every frame.
class Figures : public platform::EngineModule {
public:
    Figures(platform::Engine& engine, std::vector<Hour>& hours) : engine_(engine), hours_(hours) {}

    void BeginFrame() override {
        current_.objects = std::max(current_.objects, engine_.AllObjects(true).size());
        current_.routines = std::max(current_.routines, engine_.routines().count());
        if (const auto* world = engine_.module<platform::Physics2DWorld>())
            current_.bodies = std::max(current_.bodies, world->bodyCount());
        if (engine_.clock().realtime < 3600.0 * static_cast<double>(hours_.size() + 1)) return;
        const double now = processSeconds();
        current_.seconds = now - started_;
        current_.megabytes = residentMegabytes();
        hours_.push_back(current_);
        const Hour& h = hours_.back();
        std::printf("%4zu %8zu %9zu %7zu %9.1f %9.2f\n", hours_.size(), h.objects, h.routines, h.bodies, h.megabytes,
                    h.seconds);
        std::fflush(stdout);
        current_ = {};
        started_ = now;
    }

private:
    platform::Engine& engine_;
    std::vector<Hour>& hours_;
    Hour current_;
    double started_ = processSeconds();
};

double median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Flat: the later hours hold no more objects, routines or bodies than the first third did (a
// tenth more at most, as notes come and go), a few megabytes more memory at most, and the last
// third takes at most half as long again as the first (medians, as other work on the machine
// makes single hours vary).
bool flat(const std::vector<Hour>& hours) {
    if (hours.size() < 3) {
        std::fprintf(stderr, "soak: %zu whole hours were played; --check compares thirds of at least 3\n",
                     hours.size());
        return false;
    }
    const std::size_t third = hours.size() / 3;
    Hour first;
    std::vector<double> early, late;
    for (std::size_t i = 0; i < hours.size(); ++i) {
        if (i < third) {
            first.objects = std::max(first.objects, hours[i].objects);
            first.routines = std::max(first.routines, hours[i].routines);
            first.bodies = std::max(first.bodies, hours[i].bodies);
            first.megabytes = std::max(first.megabytes, hours[i].megabytes);
            early.push_back(hours[i].seconds);
        }
        if (i >= hours.size() - third) late.push_back(hours[i].seconds);
    }
    bool ok = true;
    const auto check = [&](bool holds, const std::string& what) {
        if (!holds) std::fprintf(stderr, "soak: %s grew\n", what.c_str());
        ok = ok && holds;
    };
    for (std::size_t i = third; i < hours.size(); ++i) {
        const std::string hour = "hour " + std::to_string(i + 1) + ": ";
        check(hours[i].objects <= first.objects + first.objects / 10, hour + "the live objects");
        check(hours[i].routines <= first.routines + first.routines / 10 + 1, hour + "the routines");
        check(hours[i].bodies <= first.bodies + first.bodies / 10 + 1, hour + "the bodies");
        check(hours[i].megabytes <= first.megabytes + 8, hour + "the memory");
    }
    check(median(late) <= median(early) * 1.5, "the time per hour");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scene = "Round";
    double hoursToPlay = 24;
    double fps = 60;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--check") {
            check = true;
        } else if (i + 1 < argc && (a == "--scene" || a == "--hours" || a == "--fps")) {
            const std::string value = argv[++i];
            if (a == "--scene") scene = value;
            if (a == "--hours") hoursToPlay = std::atof(value.c_str());
            if (a == "--fps") fps = std::atof(value.c_str());
        } else {
            std::fprintf(stderr, "usage: soak [--scene Round|Round2p] [--hours N] [--fps N] [--check]\n");
            return 2;
        }
    }
    if (check && !(hoursToPlay >= 3)) {
        std::fprintf(stderr, "soak: --check compares the first third of the hours with the last: it needs "
                             "--hours 3 or more\n");
        return 2;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "lumbra-soak-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("soak: cannot make a data directory");
        return 2;
    }
    platform::Options options;
    options.headless = true;
    options.autoplay = true;
    options.scene = scene;
    options.seed = 7;
    options.fps = fps;
    options.seconds = hoursToPlay * 3600 + 1;
    options.dataDir = pattern;
    platform::Log::quiet(true);

    std::printf("soak: %s, %.0f simulated hours at %.0f frames a second\n", scene.c_str(), hoursToPlay, fps);
    std::printf("hour  objects  routines  bodies  rss (MB)  cpu (s)\n");
    std::vector<Hour> hours;
    platform::Application application(options, LUMBRA_CONTENT_DIR, RegisterGameTypes);
    application.AddModule([&](platform::Engine& engine) { return std::make_shared<Figures>(engine, hours); });
    const int status = application.Run();
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
    if (status != 0) return status;
    if (!check) return 0;
    if (!flat(hours)) return 1;
    std::printf("soak: flat over %zu hours\n", hours.size());
    return 0;
}
