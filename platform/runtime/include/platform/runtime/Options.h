#pragma once
// The executable's command line.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

struct Screenshot {
    std::string file;
    double at = 0;
};

struct Options {
    bool headless = false;
    bool help = false;
    std::string scene;  // name or build index; empty: the first of the build list
    std::optional<double> fps;
    std::optional<double> seconds;
    std::optional<long> frames;
    std::optional<unsigned long long> seed;
    std::string dataDir;
    std::string songsDir;  // the player's own songs, besides those in the data directory's "songs"
    std::string contentDir;
    std::string script;
    std::string trace;
    std::string frameTimes;
    int width = 1280;
    int height = 720;
    int audioBuffer = 256;
    bool debugDraw = false;
    bool autoplay = false;
    std::optional<double> botLatency;  // seconds the autoplay bots' taps come late, 0 to 1
    std::string ads;  // the simulated ad networks' settings overridden, as --ads gives them
    std::vector<Screenshot> screenshots;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws UsageError naming the offending option.
Options ParseOptions(const std::vector<std::string>& args);
// In a browser page the records live in the browser's storage, the content is packed into the
// page, there are no folders of the player's and there is always a window: throws UsageError
// naming the first option given that says otherwise.
void RefuseInPage(const Options& options);
const char* Usage();

}  // namespace platform
