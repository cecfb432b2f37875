/*
 * Turns a text of timed commands into a checked list and plays it against the engine's clock. Load
 * reads the file and hands the text to Parse, which throws ScriptError at the first bad line, so a
 * Script exists only when every line passed. RunDue, called as time advances, moves a cursor
 * through the list and gives each due command to run once. Player input goes to the ScriptInput,
 * except that a click presses its object directly; the other commands act on the engine.
 */
#include "platform/core/Script.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Pointer.h"
#include "platform/core/PressInstant.h"
#include "platform/core/RegularFile.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

// A finite number; "nan" and "inf" are not.
bool parseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole word must be consumed: "1.5s" stops at the "s" and is refused.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Empty when `value` is a float the command can use; otherwise why not.
std::string unusableFloat(double value) {
    // Checked on the double, before Parse narrows it: 1e39 would not fit a float, and 1e-40 would
    // lose precision as a subnormal. Exactly 0 passes.
    if (std::fabs(value) > std::numeric_limits<float>::max()) return "is too large";
    if (value != 0 && std::fabs(value) < std::numeric_limits<float>::min()) return "is too close to 0 (use 0)";
    return {};
}

// What Parse checks of a command before run may index its arguments. With `numeric`, every
// argument must be a number and is also stored in `numbers`.
struct Shape {
    const char* verb;
    size_t args;
    bool numeric;
    size_t optional = 0;  // further arguments it may take
};

// A new verb needs a row here and a branch in run; without the branch it would parse and then do
// nothing. "pad" is not numeric because its first argument is a name, so Parse checks its optional
// number separately.
constexpr Shape shapes[] = {{"click", 1, false},  {"tap", 2, true},       {"drag", 5, true},
                            {"wheel", 1, true},   {"key", 1, false},      {"pad", 1, false, 1},
                            {"pause", 0, false},  {"resume", 0, false},   {"quit", 0, false},
                            {"timescale", 1, true}};

// Why the numeric argument `arg` does not fit its command; empty when it does.
std::string unfitting(const std::string& verb, size_t index, const std::string& arg, double value) {
    if (verb == "timescale" && (value < 0 || value > Clock::maximumTimeScale))
        return "time scale '" + arg + "' is not from 0 to 100";
    // Being whole and within this range makes the cast to int in run exact.
    if (verb == "wheel" && (value != std::round(value) || std::fabs(value) > 1000))
        return "'" + arg + "' is not a whole number of notches from -1000 to 1000";
    // Index 4 is the fifth argument; the four before it may be any usable float.
    if (verb == "drag" && index == 4 && (value < 0 || value > 3600))
        return "'" + arg + "' is not a drag's length from 0 to 3600 seconds";
    return {};
}

// These verbs are held back while the game is paused and carry a press time. One added here
// without its own branch in run would be sent on as a key.
bool isPlayerInput(const std::string& verb) {
    return verb == "click" || verb == "tap" || verb == "drag" || verb == "wheel" || verb == "key" || verb == "pad";
}

// A word of the script as an error line shows it: cut short when long, its control characters
// escaped, so that the line stays one short line whatever the script holds.
std::string shown(const std::string& word) {
    constexpr std::size_t kLongest = 40;
    if (word.size() <= kLongest) return Log::Printable(word);
    // The cut steps back over UTF-8 continuation bytes so that it never splits a character: if a
    // three-byte one fills bytes 39 to 41, byte 40 is a continuation, so the cut moves to 39 and
    // leaves the character out.
    std::size_t end = kLongest;
    while (end > 0 && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) --end;
    return Log::Printable(word.substr(0, end)) + "... (" + std::to_string(word.size()) + " bytes)";
}

// A pad's number: a whole number from 1.
bool parsePad(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // `out` may be written even when this returns false: "0" stores 0 and is refused.
    return ec == std::errc() && ptr == end && out >= 1;
}

}  // namespace

Script Script::Load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = ReadRegularFile(file, kMaxBytes, "a script");
    } catch (const RegularFileError& e) {
        const std::string name = Log::Printable(file.string());
        // The first two kinds throw here; a file that cannot be opened leaves the switch for the
        // message below, which adds the system's reason.
        switch (e.kind()) {
            case RegularFileError::Kind::NotRegular:
                throw ScriptError(name + ": is " + e.type() + ", not a script");
            case RegularFileError::Kind::TooLarge:
                throw ScriptError(name + ": " + e.what());
            case RegularFileError::Kind::CannotOpen:
                break;
        }
        throw ScriptError(name + ": cannot be read: " + std::strerror(e.error()));
    }
    return Parse(text, Log::Printable(file.string()));
}

Script Script::Parse(const std::string& text, const std::string& sourceName) {
    Script script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    double last = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number matches what an editor shows.
        ++number;
        // A "#" starts a comment anywhere, even inside a word, so no argument can contain one.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> parts;
        for (std::string w; words >> w;) parts.push_back(w);
        if (parts.empty()) continue;
        // Always throws, so the code after a failed check can rely on it, as the uses of `shape`
        // do.
        auto fail = [&](const std::string& why) {
            throw ScriptError(sourceName + ":" + std::to_string(number) + ": " + why);
        };
        ScriptCommand command;
        command.line = number;
        if (!parseNumber(parts[0], command.at) || command.at < 0)
            fail("'" + shown(parts[0]) + "' is not a time in seconds");
        // Equal times are allowed and run in the order of the file. RunDue stops at the first
        // command that is not due, so it depends on times never going down.
        if (command.at < last) fail("time " + shown(parts[0]) + " is earlier than the line before");
        last = command.at;
        if (parts.size() < 2) fail("a command is missing after the time");
        command.verb = parts[1];
        command.args.assign(parts.begin() + 2, parts.end());
        const Shape* shape = nullptr;
        for (const Shape& s : shapes)
            if (command.verb == s.verb) shape = &s;
        if (!shape) fail("unknown command '" + shown(command.verb) + "'");
        // This check is what lets run index args and numbers without looking at their sizes.
        if (command.args.size() < shape->args || command.args.size() > shape->args + shape->optional)
            fail("'" + command.verb + "' takes " + std::to_string(shape->args) +
                 (shape->optional ? " or " + std::to_string(shape->args + shape->optional) : "") +
                 " argument(s)");
        // Only validates; run parses the number again from the argument.
        int pad = 0;
        if (command.verb == "pad" && command.args.size() > 1 && !parsePad(command.args[1], pad))
            fail("'" + shown(command.args[1]) + "' is not a pad number from 1");
        if (shape->numeric)
            for (const std::string& arg : command.args) {
                double value;
                if (!parseNumber(arg, value)) fail("'" + shown(arg) + "' is not a number");
                if (const std::string why = unusableFloat(value); !why.empty()) fail("'" + shown(arg) + "' " + why);
                // The count of numbers stored so far is the index of the argument being checked.
                if (const std::string why = unfitting(command.verb, command.numbers.size(), shown(arg), value);
                    !why.empty())
                    fail(why);
                command.numbers.push_back(static_cast<float>(value));
            }
        script.commands_.push_back(std::move(command));
    }
    return script;
}

// The 1e-9 forgives rounding in summed frame times: ten steps of 0.1 add up to just under 1, yet a
// command at 1 still runs. The cursor moves on before run is entered, so a command that throws is
// not repeated.
void Script::RunDue(Engine& engine, ScriptInput* input) {
    while (next_ < commands_.size() && commands_[next_].at <= engine.clock().runtime + 1e-9)
        run(engine, input, commands_[next_++]);
}

void Script::run(Engine& engine, ScriptInput* input, const ScriptCommand& c) {
    // A paused game drops the command for good, since the cursor has already passed it; it is not
    // kept for the resume. Only a key that the window itself takes gets through. "resume" is not
    // player input, so a script can end its own pause.
    if (isPlayerInput(c.verb) && engine.paused()) {
        if (c.verb == "key" && input && input->WindowKey(c.args[0])) return;
        Log::Warning("script line " + std::to_string(c.line) + ": '" + c.verb +
                     "' while the game is paused reaches nothing");
        return;
    }
    // A line's press happened at the line's own time, however late in the frame it comes.
    std::optional<PressInstant> at;
    // The age is how long ago the line was due: a line at 2.0 run when the runtime is 2.016 gives
    // 0.016. The object is declared outside the condition so that it lives through the input calls
    // below.
    if (isPlayerInput(c.verb)) at.emplace(PressInstant::RealAge{engine.clock().runtime - c.at});
    // A click works without an input module; then the check for a covering screen is skipped.
    if (c.verb == "click") {
        GameObject* target = engine.FindByPathSuffix(c.args[0]);
        if (!target)
            Log::Error("script line " + std::to_string(c.line) + ": no active object '" + c.args[0] +
                       "' to click");
        else if (input && !input->Reaches(*target))
            Log::Warning("script line " + std::to_string(c.line) + ": '" + c.args[0] +
                         "' is covered by another screen: the click does not reach it");
        else
            Pointer::Click(*target);
    } else if (isPlayerInput(c.verb)) {
        if (!input) {
            Log::Warning("script line " + std::to_string(c.line) + ": '" + c.verb +
                         "' needs the input module");
        } else if (c.verb == "tap") {
            input->Tap(c.numbers[0], c.numbers[1]);
        } else if (c.verb == "drag") {
            input->Drag(c.numbers[0], c.numbers[1], c.numbers[2], c.numbers[3], c.numbers[4]);
        } else if (c.verb == "wheel") {
            input->Wheel(static_cast<int>(c.numbers[0]));
        } else if (c.verb == "pad") {
            int pad = 1;
            // The result can be ignored because Parse refused bad numbers; without the argument,
            // pad 1 is used.
            if (c.args.size() > 1) parsePad(c.args[1], pad);
            input->Pad(c.args[0], pad);
        } else {
            input->Key(c.args[0]);
        }
    } else if (c.verb == "pause") {
        engine.SendApplicationPause(true);
    } else if (c.verb == "resume") {
        engine.SendApplicationPause(false);
    } else if (c.verb == "quit") {
        engine.Quit();
    } else if (c.verb == "timescale") {
        engine.clock().timeScale = c.numbers[0];
    }
}

}  // namespace platform
