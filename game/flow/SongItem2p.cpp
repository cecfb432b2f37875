/*
 * Gives a two-player song entry the two-player round's screens, looked up through Instance on each
 * call.
 */
#include "game/flow/SongItem2p.h"

#include "game/round2p/UIControllerLumbra2p.h"

RoundScreens& SongItem2p::screens() const {
    return *UIControllerLumbra2p::Instance;
}
