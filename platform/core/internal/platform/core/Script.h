#pragma once
// Test and demo scripts: one command per line, "<seconds> <command> [args]", seconds since the
// run began (pauses included) in non-decreasing order; '#' starts a comment.
//   click PATH | tap X Y | drag X1 Y1 X2 Y2 SECONDS | wheel N | key NAME | pad BUTTON [N] | pause |
//   resume | quit | timescale V (0 to 100)
// While the game is paused, clicks, taps, drags, the wheel and keys reach nothing, as on a device
// in the background.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class Engine;
class GameObject;

struct ScriptCommand {
    double at = 0;
    std::string verb;
    std::vector<std::string> args;
    std::vector<float> numbers;  // the arguments of tap, drag, wheel and timescale, read
    int line = 0;
};

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where script input goes: taps and keys reach the engine's input through this, and it tells
// whether a click would reach its object or something lies over it.
class ScriptInput {
public:
    virtual ~ScriptInput() = default;
    virtual void Tap(float x, float y) = 0;
    // A finger put down at (x1, y1), moved in a straight line to (x2, y2) over `seconds` of the
    // run's time, a step every frame, and lifted there; pixels from the top left.
    virtual void Drag(float x1, float y1, float x2, float y2, double seconds) = 0;
    // The mouse wheel turned `notches` (up, away from the player, is positive) where the pointer
    // last was.
    virtual void Wheel(int notches) = 0;
    virtual void Key(const std::string& name) = 0;
    virtual bool Reaches(GameObject&) { return true; }
    // The key to the window's own controls alone (F11), as the keyboard's keys still reach them
    // while the game is paused; whether they took it.
    virtual bool WindowKey(const std::string&) { return false; }
    // The button of player `player`'s pad, pressed and released.
    virtual void Pad(const std::string& button, int player) = 0;
};

class Script {
public:
    // The largest script read: far above any script of the game, small enough to refuse at once.
    static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;

    // Parses the whole file first: a bad line stops everything with "FILE:LINE: why", its words
    // cut short when long. Only a regular file of at most kMaxBytes is read (a FIFO or a device
    // is refused at once).
    static Script Load(const std::filesystem::path& file);
    static Script Parse(const std::string& text, const std::string& sourceName);

    // Runs every command due at the run's time (Clock::runtime).
    void RunDue(Engine& engine, ScriptInput* input);
    bool finished() const { return next_ >= commands_.size(); }
    const std::vector<ScriptCommand>& commands() const { return commands_; }

private:
    void run(Engine& engine, ScriptInput* input, const ScriptCommand& command);

    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
};

}  // namespace platform
