/*
 * Enters the flow components in the reflection registry, each under a fixed string. The strings
 * are literals apart from the C++ class names, so renaming a class does not change the name it is
 * registered under.
 */
#include "game/flow/Registration.h"

#include "game/flow/AudioSwitchButtons.h"
#include "game/flow/Loader.h"
#include "game/flow/LoadingPanel.h"
#include "game/flow/MHome.h"
#include "game/flow/MHomeManager.h"
#include "game/flow/MoveToScene.h"
#include "game/flow/Notice.h"
#include "game/flow/PlayerSongList.h"
#include "game/flow/SongItem.h"
#include "game/flow/SongItem2p.h"
#include "platform/audio/AudioCodecs.h"
#include "platform/reflect/Register.h"
#include "platform/render/ImageCodecs.h"

void RegisterFlowTypes() {
    platform::reflect::RegisterComponent<AudioSwitchButtons>("AudioSwitchButtons");
    platform::reflect::RegisterComponent<Loader>("Loader");
    platform::reflect::RegisterComponent<LoadingPanel>("LoadingPanel");
    // Types in the Ferngrove namespace carry it as a prefix in their string; the global ones use
    // the bare class name.
    platform::reflect::RegisterComponent<Ferngrove::MHome>("Ferngrove.MHome");
    platform::reflect::RegisterComponent<Ferngrove::MHomeManager>("Ferngrove.MHomeManager");
    platform::reflect::RegisterComponent<Ferngrove::MoveToScene>("Ferngrove.MoveToScene");
    platform::reflect::RegisterComponent<Notice>("Notice");
    platform::reflect::RegisterComponent<PlayerSongList>("PlayerSongList");
    platform::reflect::RegisterComponent<SongItem>("SongItem");
    platform::reflect::RegisterComponent<SongItem2p>("SongItem2p");
}
