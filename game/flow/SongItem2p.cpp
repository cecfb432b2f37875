/*
 * Starts the two-player round with the entry's tracks: it calls the two-player screen's start,
 * stops both sources, flags a new clip and hands over the clips.
 */
#include "game/flow/SongItem2p.h"

#include "game/round2p/GameControllerLumbra2p.h"
#include "game/round2p/UIControllerLumbra2p.h"

void SongItem2p::startRound() {
    UIControllerLumbra2p::Instance->OnClick_Start();
    GameControllerLumbra2p& controller = *GameControllerLumbra2p::Instance;
    controller.instAudioSource->Stop();
    controller.voiceAudioSource->Stop();
    controller.isNewClip = true;
    controller.instAudioSource->clip(instClip);
    controller.voiceAudioSource->clip(voiceClip);
}
