/*
 * Holds, checks and changes the lane keys. Access goes through Current(), which runs Check() on
 * first use, so Key() and Bind() find four names in each set. Bind() and Reset() ask for a save
 * only when a key really changes, and Label() and SlotName() word keys and lanes for the screen.
 */
#include "game/settings/LaneKeys.h"

#include <algorithm>

#include "Tovi/storage/RecordJson.h"
#include "platform/core/Log.h"

template struct Tovi::RecordJson<LaneKeys>;

namespace {

// Label() also compares key names with these to find the arrow keys, so they must stay the arrows'
// key names as well as the lanes' names.
constexpr const char* kLaneNames[LaneKeys::kLanes] = {"Left", "Up", "Down", "Right"};
constexpr const char* kSetNames[LaneKeys::kSets] = {"one player's ", "one player's second ", "player one's ",
                                                    "player two's "};
// What the menus, the round's panels and the window answer to, whatever the lanes' keys are.
constexpr const char* kKeptKeys[] = {"Escape", "Space", "Return", "Keypad Enter", "Tab", "F11", "PageUp",
                                     "PageDown"};

LaneKeys::Set setAt(int index) {
    return static_cast<LaneKeys::Set>(index);
}

// The sets that one round plays together: both of the single player's, or both players'.
bool sameRound(LaneKeys::Set a, LaneKeys::Set b) {
    // Sets 0 and 1 give round 0, sets 2 and 3 give round 1; the enum's values must keep these
    // pairs.
    const auto round = [](LaneKeys::Set set) { return static_cast<int>(set) / 2; };
    return round(a) == round(b);
}

bool kept(platform::KeyCode key) {
    return std::ranges::any_of(kKeptKeys, [key](const char* name) { return platform::KeyCode::Named(name) == key; });
}

}  // namespace

LaneKeys::Names LaneKeys::Defaults(Set set) {
    switch (set) {
        case Set::OnePlayer:
            return {"D", "F", "J", "K"};
        case Set::PlayerOne:
            return {"A", "W", "S", "D"};
        // Both sets default to the arrow keys, which do not clash because they belong to different
        // rounds.
        case Set::OnePlayerSecond:
        case Set::PlayerTwo:
            break;
    }
    return {"Left", "Up", "Down", "Right"};
}

LaneKeys& LaneKeys::Current() {
    LaneKeys& record = instance();
    if (!record.checked_) {
        // checked_ is not in fieldList, so it is no part of the record's listed fields.
        record.checked_ = true;
        record.Check();
    }
    return record;
}

void LaneKeys::Check() {
    for (int s = 0; s < kSets; ++s) {
        Names& stored = names(setAt(s));
        const Names defaults = Defaults(setAt(s));
        // A short set is filled up with empty names, which the loop below turns into defaults;
        // names past the fourth are dropped.
        stored.resize(kLanes);
        for (int lane = 0; lane < kLanes; ++lane) {
            std::string& name = stored[static_cast<size_t>(lane)];
            if (platform::KeyCode::Named(name) && !name.empty()) continue;
            platform::Log::Warning("keys: " + SlotName(setAt(s), lane) + " in " + path() + " names no key ('" + name +
                                   "'): the lane keeps " + defaults[static_cast<size_t>(lane)]);
            // The repair changes the record in memory and does not itself ask for a save.
            name = defaults[static_cast<size_t>(lane)];
        }
    }
}

platform::KeyCode LaneKeys::Key(Set set, int lane) {
    const std::string& name = Current().names(set).at(static_cast<size_t>(lane));
    return platform::KeyCode::Named(name).value_or(platform::KeyCode());
}

std::optional<std::string> LaneKeys::Bind(Set set, int lane, platform::KeyCode key) {
    const std::string name = key.name();
    // The record stores the name, so a key is taken only if its name leads back to a key.
    if (name.empty() || !platform::KeyCode::Named(name)) return std::string("That key cannot play a lane");
    if (kept(key)) return name + " is kept for the menus";
    // The lane itself is skipped, so pressing the key it already has succeeds. With the defaults,
    // D is refused for one player's Up because one player's Left plays it, while player one's
    // Right holding D in the other round does not matter.
    for (int s = 0; s < kSets; ++s)
        for (int other = 0; other < kLanes; ++other)
            if ((setAt(s) != set || other != lane) && sameRound(setAt(s), set) && Key(setAt(s), other) == key)
                return Label(key) + " already plays " + SlotName(setAt(s), other);
    std::string& stored = Current().names(set).at(static_cast<size_t>(lane));
    if (stored == name) return std::nullopt;
    stored = name;
    SaveSoon();
    return std::nullopt;
}

void LaneKeys::Reset() {
    LaneKeys& record = Current();
    bool changed = false;
    for (int s = 0; s < kSets; ++s) {
        Names defaults = Defaults(setAt(s));
        // Has to compare before the next line overwrites the set. Once changed is true the
        // comparison is skipped, but the set is still replaced.
        changed = changed || record.names(setAt(s)) != defaults;
        record.names(setAt(s)) = std::move(defaults);
    }
    if (changed) SaveSoon();
}

std::string LaneKeys::Label(platform::KeyCode key) {
    static const char* const arrows[kLanes] = {"\u2190", "\u2191", "\u2193", "\u2192"};
    const std::string name = key.name();
    for (int lane = 0; lane < kLanes; ++lane)
        if (name == kLaneNames[lane]) return arrows[lane];
    return name;
}

std::string LaneKeys::SlotName(Set set, int lane) {
    return std::string(kSetNames[static_cast<int>(set)]) + kLaneNames[lane];
}

LaneKeys::Names& LaneKeys::names(Set set) {
    switch (set) {
        case Set::OnePlayer:
            return onePlayer;
        case Set::OnePlayerSecond:
            return onePlayerSecond;
        case Set::PlayerOne:
            return playerOne;
        case Set::PlayerTwo:
            break;
    }
    return playerTwo;
}
