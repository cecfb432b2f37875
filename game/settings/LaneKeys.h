#pragma once
// The keys that play the lanes, chosen on the settings screen and kept in one record of the
// store, saved whenever one changes. Four sets of four keys, each in lane order Left, Up, Down,
// Right, stored by SDL's key names ("D", "Left"):
//   onePlayer        the single-player round's keys (D F J K)
//   onePlayerSecond  its second keys (the arrow keys)
//   playerOne        the two-player round's player one (A W S D)
//   playerTwo        its player two (the arrow keys)
// Within one round no key plays two lanes, and the keys the screens keep for themselves
// (Escape, Space, Enter, Tab, F11, Page Up and Page Down) play none.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tovi/storage/Serializable.h"
#include "platform/input/KeyCode.h"
#include "platform/reflect/Fields.h"

class LaneKeys : public Tovi::Serializable<LaneKeys> {
public:
    enum class Set { OnePlayer = 0, OnePlayerSecond = 1, PlayerOne = 2, PlayerTwo = 3 };
    static constexpr int kSets = 4;
    static constexpr int kLanes = 4;
    using Names = std::vector<std::string>;

    static constexpr std::string_view storageName = "LaneKeys";

    Names onePlayer = Defaults(Set::OnePlayer);
    Names onePlayerSecond = Defaults(Set::OnePlayerSecond);
    Names playerOne = Defaults(Set::PlayerOne);
    Names playerTwo = Defaults(Set::PlayerTwo);

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("onePlayer", &LaneKeys::onePlayer), field("onePlayerSecond", &LaneKeys::onePlayerSecond),
                      field("playerOne", &LaneKeys::playerOne), field("playerTwo", &LaneKeys::playerTwo));
    }

    static Names Defaults(Set set);

    // The remembered keys, read on first use; a stored name that names no key (or a lane the
    // stored set lacks) leaves that lane at its default then, with one log line naming the file.
    static LaneKeys& Current();
    static platform::KeyCode Key(Set set, int lane);
    // Binds the key to the lane and saves the record; or changes nothing and returns the line
    // that says why (the key plays another lane of the same round, or the screens keep it).
    static std::optional<std::string> Bind(Set set, int lane, platform::KeyCode key);
    // Every set back to its defaults, saved when anything changed.
    static void Reset();

    // How the lanes show a key: the arrow keys as arrows, others by name.
    static std::string Label(platform::KeyCode key);
    // "one player's Up", "one player's second Left", "player two's Left".
    static std::string SlotName(Set set, int lane);

    // Brings every lane to a key SDL knows, one log line for each that was not.
    void Check();

private:
    Names& names(Set set);

    bool checked_ = false;
};
