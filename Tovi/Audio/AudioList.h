#pragma once
// The game's sound keys and the two audio channels.
#include <cstdint>

namespace Tovi {

enum class AudioList : std::int32_t { Victory = 0, Lose = 1, Btn = 2, Left = 3, Up = 4, Down = 5, Right = 6, Click = 7 };

enum class AudioCategory : std::int32_t { SoundEffect = 0, BackgroundMusic = 1 };

}  // namespace Tovi
