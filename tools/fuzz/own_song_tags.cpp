// libFuzzer harness of the player's own songs. The input is a song file's bytes, put in a songs
// folder and listed as the song lists list it: its Ogg header pages read (at most the first
// MiB), its comments taken for the entry's name or the file left out with its line; and the
// same bytes judged as a file's first MiB that goes on beyond them. Inputs may run past the MiB
// that is read (-max_len).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Harness.h"
#include "game/flow/PlayerSongs.h"
#include "platform/audio/VorbisTags.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::quiet(true);
    std::filesystem::create_directories(lumbrafuzz::WorkDirectory() / "songs");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path folder = lumbrafuzz::WorkDirectory() / "songs";
    lumbrafuzz::WriteFile(folder / "song_inst.ogg", bytes);
    lumbrafuzz::WriteFile(folder / "song_voice.ogg", bytes.substr(0, bytes.size() / 2));
    for (const PlayerSong& song : PlayerSongs::List({folder}))
        if (song.name.empty() || song.inst.empty()) __builtin_trap();
    const std::string_view first(bytes.data(), std::min(bytes.size(), platform::kMaxHeaderBytes));
    static_cast<void>(platform::ReadVorbisTags(first, false));
    return 0;
}
