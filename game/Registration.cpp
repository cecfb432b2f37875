#include "game/Registration.h"

#include "Tovi/Audio/AudioTypes.h"
#include "Tovi/util/UtilTypes.h"
#include "game/flow/SongItem.h"
#include "game/round/Autoplay.h"
#include "game/round/GameControllerLumbra.h"
#include "game/round/NoteLumbra.h"
#include "game/round/UIControllerLumbra.h"
#include "platform/reflect/Register.h"

void RegisterGameTypes() {
    Tovi::RegisterUtilTypes();
    Tovi::RegisterAudioTypes();
    platform::reflect::RegisterComponent<GameControllerLumbra>("GameControllerLumbra");
    platform::reflect::RegisterComponent<NoteLumbra>("NoteLumbra");
    platform::reflect::RegisterComponent<UIControllerLumbra>("UIControllerLumbra");
    platform::reflect::RegisterComponent<SongItem>("SongItem");
    platform::reflect::RegisterComponent<Autoplay>("Autoplay");
}
