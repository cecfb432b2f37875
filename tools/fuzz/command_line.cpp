// libFuzzer harness of the command line: the input is the arguments, one a line. Arguments that
// parse run the game as the executable would, headless and kept inside the harness's work
// directory: every file the options name is one of the work directory's, and a run is at most a
// couple of seconds of play and a small picture.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Harness.h"
#include "platform/runtime/Options.h"

namespace {

constexpr double kMaxSeconds = 2;
constexpr long kMaxFrames = 240;
constexpr int kMaxSide = 320;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lumbrafuzz::WriteFile(lumbrafuzz::WorkDirectory() / "given.script", "0.5 click Play\n1 tap 100 100\n1.5 quit\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments;
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(lines, line) && arguments.size() < 64;) arguments.push_back(line);
    platform::Options options;
    try {
        options = platform::ParseOptions(arguments);
    } catch (const platform::UsageError&) {
        return 0;
    }
    const std::filesystem::path& work = lumbrafuzz::WorkDirectory();
    options.headless = true;
    options.dataDir = (work / "data").string();
    if (!options.contentDir.empty()) options.contentDir = lumbrafuzz::ContentCopy().string();
    if (!options.script.empty()) options.script = (work / "given.script").string();
    if (!options.trace.empty()) options.trace = (work / "trace.jsonl").string();
    for (platform::Screenshot& shot : options.screenshots) shot.file = (work / "shot.png").string();
    if (options.seconds) options.seconds = std::min(*options.seconds, kMaxSeconds);
    if (options.frames) options.frames = std::min(*options.frames, kMaxFrames);
    if (!options.seconds && !options.frames) options.seconds = kMaxSeconds;
    options.width = std::min(options.width, kMaxSide);
    options.height = std::min(options.height, kMaxSide);
    lumbrafuzz::Play(options);
    return 0;
}
