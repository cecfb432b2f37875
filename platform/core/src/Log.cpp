/*
 * Sends each log line to stderr or the browser console, to the trace and to one optional listener.
 * Write is the common path: it prints and copies the listener under the mutex, then calls the
 * trace and the listener after releasing it. Colour tags become escape codes on a terminal, are
 * dropped for the browser and stay as written when stderr goes elsewhere. Printable stands apart
 * and makes a name with control characters fit on one line.
 */
#include "platform/core/Log.h"

#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <mutex>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/core/Trace.h"

namespace platform {
namespace {

#ifdef __EMSCRIPTEN__
// A page's console keeps levels of its own and shows no terminal colours: each line goes to it at
// its level, as plain text; errors through the page's own error output, which shows the line
// that stopped the game.
EM_JS(void, consoleLine, (int level, const char* text), {
    var line = UTF8ToString(text);
    if (level == 2) err(line);
    else if (level == 1) console.warn(line);
    else console.log(line);
});
#endif

std::mutex logMutex;
Log::Listener logListener;
bool logQuiet = false;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads two characters without a length check, so s must hold at least two. "7f" gives 7 * 16 + 15
// = 127. On failure out keeps its value.
bool parseHexByte(std::string_view s, int& out) {
    const int hi = hexDigit(s[0]), lo = hexDigit(s[1]);
    if (hi < 0 || lo < 0) return false;
    out = hi * 16 + lo;
    return true;
}

}  // namespace

std::string Log::Printable(std::string_view name) {
    // The byte is taken as unsigned, so the bytes of UTF-8 text from 0x80 up do not count as
    // control characters and pass through unchanged.
    const auto control = [](unsigned char c) { return c < 0x20 || c == 0x7f; };
    // Quoting starts only when a control character is present. A name with just quotes or
    // backslashes comes back as it is.
    if (std::none_of(name.begin(), name.end(), control)) return std::string(name);
    std::string quoted = "\"";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (control(byte)) {
            // The remaining control bytes are written as two hex digits: 0x1b has high half 1 and
            // low half b, which gives \x1b.
            static constexpr char kHex[] = "0123456789abcdef";
            quoted += "\\x";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0xf];
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

const char* Log::levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

// Goes through the text once, replacing well-formed tags and copying the rest byte by byte; an
// opening tag with bad digits stays visible. "<color=#ff8000>hi</color>" becomes "hi" between the
// codes for 255;128;0 and for reset, or plain "hi" without colour.
std::string Log::renderColourTags(std::string_view text, bool colour) {
    static constexpr std::string_view open = "<color=#";
    static constexpr std::string_view close = "</color>";
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i, open.size()) == open) {
            const size_t hexStart = i + open.size();
            const size_t end = text.find('>', hexStart);
            const size_t hexLen = end == std::string_view::npos ? 0 : end - hexStart;
            int r = 0, g = 0, b = 0;
            // The length is tested first, which keeps the three two-digit reads inside the tag. Of
            // eight digits the last two are not read.
            if ((hexLen == 6 || hexLen == 8) && parseHexByte(text.substr(hexStart, 2), r) &&
                parseHexByte(text.substr(hexStart + 2, 2), g) &&
                parseHexByte(text.substr(hexStart + 4, 2), b)) {
                if (colour)
                    out += "\x1b[38;2;" + std::to_string(r) + ';' + std::to_string(g) + ';' +
                           std::to_string(b) + 'm';
                i = end + 1;
                continue;
            }
        }
        if (text.substr(i, close.size()) == close) {
            // This resets the terminal's colour altogether, so text after an inner closing tag
            // does not return to the outer tag's colour.
            if (colour) out += "\x1b[0m";
            i += close.size();
            continue;
        }
        out += text[i++];
    }
    return out;
}

void Log::listener(Listener listener) {
    std::lock_guard lock(logMutex);
    logListener = std::move(listener);
}

void Log::quiet(bool value) {
    logQuiet = value;
}

void Log::Write(LogLevel level, std::string_view text) {
    Listener listener;
    {
        std::lock_guard lock(logMutex);
        // Quiet mutes the console alone. The trace and the listener still get the line.
        if (!logQuiet) {
#ifdef __EMSCRIPTEN__
            consoleLine(static_cast<int>(level), renderColourTags(text, false).c_str());
#else
            // Asked once, at the first line that is shown, and kept for the rest of the run.
            static const bool terminal = isatty(STDERR_FILENO) == 1;
            const char* prefix = level == LogLevel::Error     ? "error: "
                                 : level == LogLevel::Warning ? "warning: "
                                                              : "";
            const std::string shown = terminal ? renderColourTags(text, true) : std::string(text);
            std::fprintf(stderr, "%s%s\n", prefix, shown.c_str());
#endif
        }
        // The copy is called after the lock is released, so a listener may itself log or set
        // another listener. Under the lock that would deadlock, since std::mutex is not recursive.
        listener = logListener;
    }
    if (Trace::enabled()) Trace::Emit("log", {{"level", levelName(level)}, {"text", text}});
    if (listener) listener(level, text);
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

}  // namespace platform
