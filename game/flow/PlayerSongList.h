#pragma once
// Puts the player's own songs (PlayerSongs.h) on a song list after the shipped entries (where a
// ScrollList lays them out): each a copy of the last shipped entry, free to play, named after its song, with
// an id that goes on from the shipped ones ("04" after "03"). Its tracks are named by their
// files and made into clips only when the song is picked. The list shows at once with the shipped songs, and the
// player's come a few a frame as their headers are read on another thread (a fixed number where
// scenes load by fixed steps, so that a run repeats; with a window as many as are read and what
// is left of a slice of the frame allows), so that thousands of them, or files of any size, keep the screen
// moving while they come.
// Their buttons join the screen's navigation after the shipped ones, so that keys and pads move
// through them too.
#include <memory>
#include <vector>

#include "game/flow/PlayerSongs.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reflect/Fields.h"

class SongItem;
namespace platform {
class Button;
}

class PlayerSongList : public platform::Behaviour {
public:
    static auto fieldList() { return platform::reflect::fields(); }

    // Songs read and put on the list in one frame where scenes load by fixed steps.
    static constexpr int kSongsPerFrame = 4;
    // Real time a frame gives the list otherwise, and how long into the frame it may go on: a
    // frame that has been busy before the list gets a shorter turn (one song at the least).
    static constexpr double kSecondsPerFrame = 0.002;
    static constexpr double kFrameWorkSeconds = 0.003;

    void Awake() override;
    void Update() override;
    // Whether every song of the folders is on the list.
    bool complete() const { return !songs_; }

private:
    // Puts the next song on the list, waiting for its headers with `wait`; false when none is
    // left, or none is read yet.
    bool addNext(bool wait);
    void navigable(const platform::GameObject& original, platform::GameObject& copy);

    std::unique_ptr<PlayerSongs> songs_;
    // The buttons of the entry the next copy is made from, in the navigation's order.
    std::vector<platform::Ref<platform::Button>> originalButtons_;
    bool originalButtonsKnown_ = false;
    platform::Ref<SongItem> last_;
    int lastId_ = 0;
};
