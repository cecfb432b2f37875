#pragma once
// One entry of the two-player song list: the same entry as the single-player one, with the same
// unlocks, but it starts the two-player round.
#include "game/flow/SongItem.h"

class SongItem2p : public SongItem {
protected:
    RoundScreens& screens() const override;
    const char* mode() const override { return "2p"; }
};
