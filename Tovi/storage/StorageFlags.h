#pragma once
// The storage settings' sets of flags: which diagnostic lines the file store writes, and when
// opened records are saved besides quitting.
#include <cstdint>

namespace Tovi {

enum class LogType : std::int32_t {
    Info = 1,
    Error = 2,
};

enum class SaveEvent : std::int32_t {
    OnQuit = 0,  // always: records are saved when the application quits
    OnPause = 1,
};

template <class Flags>
constexpr bool hasFlag(Flags set, Flags flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

}  // namespace Tovi
