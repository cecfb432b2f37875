/*
 * Looks for requests that can be seen to fail before the run starts, and returns the first as one
 * line of text. RunProblem checks the script's key and pad names, then the screenshot times
 * against the run's known end, then the songs folder; an empty string means no problem was found.
 */
#include "RunChecks.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "platform/core/Log.h"
#include "platform/input/KeyCode.h"
#include "platform/input/PadButton.h"

namespace platform {
namespace {

// Stops at the first unknown name, in script order. Commands with other verbs pass unchecked, and
// a key or pad command must carry its name as args[0].
std::string scriptProblem(const Options& options, const Script& script) {
    for (const ScriptCommand& command : script.commands()) {
        const std::string where = Log::Printable(options.script) + ":" + std::to_string(command.line) + ": ";
        if (command.verb == "key" && !KeyCode::Named(command.args[0]))
            return where + "no key is named '" + Log::Printable(command.args[0]) + "'";
        if (command.verb == "pad" && !PadButton::Named(command.args[0]))
            return where + "no pad button is named '" + Log::Printable(command.args[0]) + "'";
    }
    return {};
}

// When the run ends by its own count, in seconds of its time; none when a script or the
// player ends it, or a window's frames take what they take.
std::optional<double> end(const Options& options) {
    if (options.seconds) return *options.seconds;
    // 300 frames without --fps end at 300 / 60 = 5 seconds. ParseOptions refuses a headless rate
    // of 0, which keeps this division sound.
    if (options.frames && options.headless) return static_cast<double>(*options.frames) / options.fps.value_or(60.0);
    return std::nullopt;
}

// %g drops trailing zeros, so 5.0 reads "5" in the message.
std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

std::string RunProblem(const Options& options, const Script* script) {
    if (script)
        if (std::string problem = scriptProblem(options, *script); !problem.empty()) return problem;
    // A shot due exactly at the end is accepted, and the small margin absorbs rounding in the
    // division: with an end of 5, --at 5 passes and --at 5.1 does not.
    if (const std::optional<double> last = end(options))
        for (const Screenshot& shot : options.screenshots)
            if (shot.at > *last + 1e-9)
                return "option --screenshot " + Log::Printable(shot.file) + " --at " + seconds(shot.at) +
                       ": the run ends at " + seconds(*last) + " seconds, before the screenshot is due";
    // With an error code is_directory returns false instead of throwing, so a path that cannot be
    // examined gets the same message.
    std::error_code failed;
    if (!options.songsDir.empty() && !std::filesystem::is_directory(options.songsDir, failed))
        return "option --songs: " + Log::Printable(options.songsDir) + " is not a folder";
    return {};
}

}  // namespace platform
