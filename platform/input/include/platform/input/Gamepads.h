#pragma once
// The game controllers SDL knows (its controller database, and SDL_GAMECONTROLLERCONFIG),
// opened as they are plugged in and closed as they go. Each pad plays for a player: the first
// is player 1, the second player 2, and a pad plugged in later takes the smallest number that no
// other pad holds, so a pad pulled out and plugged back in returns to its side. Vibrations
// rumble the pads: all of them, or only the pad of the player that a ForPlayer names.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct _SDL_GameController;

namespace platform {

class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // The running engine's pads; nullptr without an input module.
    static Gamepads* current();

    // Opens the controller at SDL's device index and returns its player; 0 when it cannot be
    // opened or is open already.
    int Open(int deviceIndex);
    // Closes the controller with SDL's instance id and returns the player it played for; 0 for
    // one that is not open.
    int Close(std::int32_t instanceId);
    void CloseAll();
    // 0 for a controller that is not open.
    int playerOf(std::int32_t instanceId) const;
    // Whether the open controller is still plugged in (SDL may not have said it went yet).
    bool attached(std::int32_t instanceId) const;
    // The players that have a pad, in order.
    std::vector<int> players() const;
    // The pad's name as SDL gives it; empty for a player without a pad.
    std::string nameOf(int player) const;

    // Rumbles the pad of `player`, or every pad for 0, for `milliseconds` (0 stops it); returns
    // how many pads took the request.
    int Rumble(int player, std::int64_t milliseconds);

    // While one lives, vibrations rumble only the pad of `player` (0: every pad).
    class ForPlayer {
    public:
        explicit ForPlayer(int player);
        ~ForPlayer();
        ForPlayer(const ForPlayer&) = delete;
        ForPlayer& operator=(const ForPlayer&) = delete;

    private:
        int previous_;
    };
    static int rumblePlayer();

private:
    struct Pad {
        _SDL_GameController* controller;
        int player;
    };
    std::map<std::int32_t, Pad> pads_;
};

}  // namespace platform
