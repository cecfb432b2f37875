/*
 * Keeps the opened game controllers by SDL instance id and gives each a player number counted from
 * 1. Open and Close follow pads as they come and go, and the other methods look up or rumble what
 * is open. Player 0 means "no such pad" as a result, but "every pad" as an argument of Rumble.
 */
#include "platform/input/Gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <set>

#include "platform/core/Engine.h"
#include "platform/input/InputModule.h"

namespace platform {
namespace {

// Three quarters of the motors' strength: a clear buzz that is not a rattle.
constexpr Uint16 kStrength = 0xC000;
// In milliseconds; longer requests are cut to it.
constexpr std::int64_t kLongestRumble = 60000;

// Shared by all ForPlayer scopes; 0 outside them.
int rumbleFor = 0;

}  // namespace

Gamepads::~Gamepads() {
    CloseAll();
}

Gamepads* Gamepads::current() {
    Engine* engine = Engine::currentOrNull();
    InputModule* input = engine ? engine->module<InputModule>() : nullptr;
    return input ? &input->gamepads() : nullptr;
}

int Gamepads::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return 0;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A pad that is already open is turned away, so each entry stands for one SDL open and needs
    // one close.
    if (id < 0 || pads_.contains(id)) return 0;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return 0;
    std::set<int> taken;
    for (const auto& [other, pad] : pads_) taken.insert(pad.player);
    // The lowest free number: if player 1 of two pads leaves, the next pad becomes player 1 and
    // player 2 stays.
    int player = 1;
    while (taken.contains(player)) ++player;
    pads_[id] = {controller, player};
    // The pad's own lights show its player where it has them.
    SDL_GameControllerSetPlayerIndex(controller, player - 1);
    return player;
}

int Gamepads::Close(std::int32_t instanceId) {
    const auto it = pads_.find(instanceId);
    if (it == pads_.end()) return 0;
    // Read before the erase, which makes the iterator invalid.
    const int player = it->second.player;
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
    return player;
}

void Gamepads::CloseAll() {
    for (const auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
    pads_.clear();
}

int Gamepads::playerOf(std::int32_t instanceId) const {
    const auto it = pads_.find(instanceId);
    return it == pads_.end() ? 0 : it->second.player;
}

bool Gamepads::attached(std::int32_t instanceId) const {
    const auto it = pads_.find(instanceId);
    return it != pads_.end() && SDL_GameControllerGetAttached(it->second.controller);
}

std::vector<int> Gamepads::players() const {
    std::vector<int> list;
    for (const auto& [id, pad] : pads_) list.push_back(pad.player);
    // Pads are keyed by instance id, and a later pad can hold a lower player number.
    std::ranges::sort(list);
    return list;
}

std::string Gamepads::nameOf(int player) const {
    for (const auto& [id, pad] : pads_)
        if (pad.player == player) {
            const char* name = SDL_GameControllerName(pad.controller);
            return name ? name : "";
        }
    return {};
}

int Gamepads::Rumble(int player, std::int64_t milliseconds) {
    // Clamped while still 64 bits wide, so a negative length becomes 0 instead of wrapping to a
    // huge one. Zero length also means zero strength, which stops a running rumble.
    const auto length = static_cast<Uint32>(std::clamp<std::int64_t>(milliseconds, 0, kLongestRumble));
    const Uint16 strength = length > 0 ? kStrength : 0;
    int rumbled = 0;
    for (const auto& [id, pad] : pads_)
        if (player == 0 || pad.player == player)
            if (SDL_GameControllerRumble(pad.controller, strength, strength, length) == 0) ++rumbled;
    return rumbled;
}

// Remembers the value it replaces, so nested scopes each put back the outer one's player.
Gamepads::ForPlayer::ForPlayer(int player) : previous_(rumbleFor) {
    rumbleFor = player;
}

Gamepads::ForPlayer::~ForPlayer() {
    rumbleFor = previous_;
}

int Gamepads::rumblePlayer() {
    return rumbleFor;
}

}  // namespace platform
