/*
 * Turns command-line arguments into an Options value, or throws a UsageError with a message for
 * the player. ParseOptions walks the arguments once, taking an option's value from the argument
 * that follows it, and checks rules between options only after the walk, so that it has seen the
 * whole line. RefuseInPage takes such a finished Options and rejects what a browser page cannot
 * honour. Paths are kept as given and not opened here.
 */
#include "platform/runtime/Options.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/ads/AdSimulation.h"

namespace platform {
namespace {

// Largest window or picture side, and largest audio buffer the device is asked for.
constexpr int kMaxSide = 16384;
constexpr int kMaxAudioBuffer = 8192;
constexpr double kMaxFps = 1000;

// The whole text must be one number within minimum and maximum, both included. std::from_chars
// skips no spaces and takes no leading plus, and for an unsigned T no minus, so "--seed -1" is
// refused instead of wrapping round.
template <class T>
T number(const std::string& option, const std::string& text, T minimum,
         T maximum = std::numeric_limits<T>::max()) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    bool finite = true;
    // from_chars reads "nan" and "inf" as valid doubles, and NaN passes both range comparisons
    // because each is false for it.
    if constexpr (std::is_floating_point_v<T>) finite = std::isfinite(value);
    // The end check refuses trailing text: "60fps" parses as 60 but stops before "fps".
    if (ec != std::errc() || ptr != end || !finite || value < minimum || value > maximum)
        throw UsageError("option " + option + ": '" + text + "' is not a valid value");
    return value;
}

}  // namespace

const char* Usage() {
    return "usage: lumbra [--headless] [--scene NAME|INDEX] [--fps N] [--seconds S | --frames N] [--seed N]\n"
           "              [--data-dir DIR] [--content DIR] [--script FILE] [--trace FILE] [--size WxH]\n"
           "              [--screenshot FILE --at SECONDS]... [--audio-buffer FRAMES] [--debug-draw]\n"
           "              [--autoplay] [--bot-latency SECONDS] [--ads off|on|NAME=VALUE,...] [--songs DIR]\n"
           "              [--frame-times FILE] [--help]";
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i onto the value, so the loop's own increment then passes over it. The reference a
        // stays on the option's name, which the messages need, while args[i] is the value from
        // then on.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError("option " + a + " needs a value");
            return args[++i];
        };
        if (a == "--headless")
            o.headless = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--debug-draw")
            o.debugDraw = true;
        else if (a == "--autoplay")
            o.autoplay = true;
        else if (a == "--bot-latency")
            o.botLatency = number<double>(a, value(), 0.0, 1.0);
        else if (a == "--scene") {
            o.scene = value();
            if (o.scene.empty()) throw UsageError("option --scene needs a scene's name or build index, not ''");
        }
        else if (a == "--fps") {
            o.fps = number<double>(a, value(), 0.0);
            // The range has a gap that number() cannot express: 0 is accepted, 0.5 is not, and 1
            // to 1000 is.
            if (*o.fps != 0 && (*o.fps < 1 || *o.fps > kMaxFps))
                throw UsageError("option --fps: '" + args[i] + "' is not a frame rate from 1 to 1000 (or 0)");
        }
        else if (a == "--seconds")
            o.seconds = number<double>(a, value(), 0.0);
        else if (a == "--frames")
            o.frames = number<long>(a, value(), 0);
        else if (a == "--seed")
            o.seed = number<unsigned long long>(a, value(), 0);
        else if (a == "--data-dir")
            o.dataDir = value();
        else if (a == "--songs")
            o.songsDir = value();
        else if (a == "--content")
            o.contentDir = value();
        else if (a == "--script")
            o.script = value();
        else if (a == "--trace")
            o.trace = value();
        else if (a == "--ads") {
            o.ads = value();
            try {
                // Tried on a temporary, only to report bad text now as a usage error; o.ads keeps
                // the text itself.
                ads::AdSettings().Override(o.ads);
            } catch (const std::invalid_argument& e) {
                throw UsageError("option --ads: " + std::string(e.what()));
            }
        } else if (a == "--frame-times")
            o.frameTimes = value();
        else if (a == "--audio-buffer")
            o.audioBuffer = number<int>(a, value(), 16, kMaxAudioBuffer);
        else if (a == "--size") {
            const std::string& v = value();
            // Splits at the first x: "1280x720" gives "1280" and "720". A second x stays in the
            // height's text and fails there, as does an empty side.
            const size_t x = v.find('x');
            if (x == std::string::npos) throw UsageError("option --size: '" + v + "' is not WIDTHxHEIGHT");
            o.width = number<int>(a, v.substr(0, x), 1, kMaxSide);
            o.height = number<int>(a, v.substr(x + 1), 1, kMaxSide);
        } else if (a == "--screenshot") {
            // The -1 marks a screenshot that has no time yet; --at accepts nothing below 0, so the
            // two cannot be confused.
            o.screenshots.push_back({value(), -1});
        } else if (a == "--at") {
            // Applies to the latest screenshot only, and once: a second --at finds a time already
            // set.
            if (o.screenshots.empty() || o.screenshots.back().at >= 0)
                throw UsageError("option --at must follow a --screenshot FILE");
            o.screenshots.back().at = number<double>(a, value(), 0.0);
        } else {
            throw UsageError("unknown option " + a);
        }
    }
    // Catches "--screenshot a.png --screenshot b.png --at 2", where only b.png got a time.
    for (const Screenshot& s : o.screenshots)
        if (s.at < 0) throw UsageError("option --screenshot " + s.file + " needs --at SECONDS");
    // These test whether the options were given, not their values, so "--seconds 0 --frames 0" is
    // refused too.
    if (o.seconds && o.frames)
        throw UsageError("options --seconds and --frames both say when the run ends: give one of them");
    if (o.fps && *o.fps == 0 && o.headless)
        throw UsageError("option --fps: a headless run needs a frame rate above 0");
    return o;
}

// Throws at the first option that does not fit; a directory left empty counts as not given.
void RefuseInPage(const Options& o) {
    const auto refuse = [](const char* option, const char* why) {
        throw UsageError(std::string("option ") + option + " makes no sense in a page: " + why);
    };
    if (o.headless) refuse("--headless", "a page always shows the game");
    if (!o.dataDir.empty()) refuse("--data-dir", "the records live in the browser's storage");
    if (!o.contentDir.empty()) refuse("--content", "the content is packed into the page");
    if (!o.songsDir.empty()) refuse("--songs", "a page reads no folder of the player's");
}

}  // namespace platform
