/*
 * Calls the framework's five registration functions, then those of the game's nine modules, each
 * declared in its own header.
 */
#include "game/Registration.h"

#include "Tovi/Audio/AudioTypes.h"
#include "Tovi/ads/AdsTypes.h"
#include "Tovi/core/CoreTypes.h"
#include "Tovi/storage/StorageTypes.h"
#include "Tovi/util/UtilTypes.h"
#include "game/bots/Registration.h"
#include "game/demo/Registration.h"
#include "game/flow/Registration.h"
#include "game/practice/Registration.h"
#include "game/progress/Registration.h"
#include "game/round/Registration.h"
#include "game/round2p/Registration.h"
#include "game/settings/Registration.h"
#include "game/shared/Registration.h"

// A new module needs both its include above and its call here; the include alone registers
// nothing.
void RegisterGameTypes() {
    Tovi::RegisterCoreTypes();
    Tovi::RegisterUtilTypes();
    Tovi::RegisterStorageTypes();
    Tovi::RegisterAudioTypes();
    Tovi::RegisterAdsTypes();
    // From here on the game's own types, after the framework's.
    RegisterRoundTypes();
    RegisterRound2pTypes();
    RegisterPracticeTypes();
    RegisterSharedTypes();
    RegisterFlowTypes();
    RegisterBotTypes();
    RegisterSettingsTypes();
    RegisterProgressTypes();
    RegisterDemoTypes();
}
