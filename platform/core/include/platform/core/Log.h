#pragma once
// The engine's log: info, warning and error lines on standard error, each also into the trace.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Lines also go to the listener (tests and tools read the log this way); empty removes it.
    static void listener(Listener listener);
    // Standard error output can be silenced for tests; the trace and the listener still get every line.
    static void quiet(bool value);

    // A name (a file's, a folder's) for a log line: as it is, or, when it holds control
    // characters that would break or forge lines, in double quotes with them escaped ("\n",
    // "\t", "\x1b"), and so a backslash or quote in it.
    static std::string Printable(std::string_view name);

    // "<color=#rrggbbaa>text</color>" tags turned into terminal colours, or removed when colour is off.
    static std::string renderColourTags(std::string_view text, bool colour);
    static const char* levelName(LogLevel level);
};

}  // namespace platform
