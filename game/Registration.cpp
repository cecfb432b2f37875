#include "game/Registration.h"

#include "Tovi/Audio/AudioTypes.h"
#include "Tovi/ads/AdsTypes.h"
#include "Tovi/core/CoreTypes.h"
#include "Tovi/storage/StorageTypes.h"
#include "Tovi/util/UtilTypes.h"
#include "game/bots/Autoplay.h"
#include "game/bots/Autoplay2p.h"
#include "game/bots/CalibrationBot.h"
#include "game/bots/MenuAutoplay.h"
#include "game/demo/AspectLabel.h"
#include "game/demo/FlipBookBench.h"
#include "game/demo/Floater.h"
#include "game/demo/HealthBench.h"
#include "game/demo/HoldMeter.h"
#include "game/demo/Oscillator.h"
#include "game/demo/PlaybackBar.h"
#include "game/demo/PoolBench.h"
#include "game/demo/RayProbe.h"
#include "game/demo/SoundPlayer.h"
#include "game/demo/Spinner.h"
#include "game/demo/VibrateButton.h"
#include "game/flow/AudioSwitchButtons.h"
#include "game/flow/Loader.h"
#include "game/flow/LoadingPanel.h"
#include "game/flow/MHome.h"
#include "game/flow/MHomeManager.h"
#include "game/flow/MoveToScene.h"
#include "game/flow/PlayerSongList.h"
#include "game/flow/Notice.h"
#include "game/flow/SongItem.h"
#include "game/flow/SongItem2p.h"
#include "game/progress/ProgressScreen.h"
#include "game/round/GameControllerLumbra.h"
#include "game/round/NoteLumbra.h"
#include "game/round/UIControllerLumbra.h"
#include "game/round2p/GameControllerLumbra2p.h"
#include "game/round2p/NoteLumbra2p.h"
#include "game/round2p/UIControllerLumbra2p.h"
#include "game/settings/CalibrationPad.h"
#include "game/settings/CalibrationPanel.h"
#include "game/settings/KeyControls.h"
#include "game/settings/LaneKeyBindings.h"
#include "game/settings/OffsetControls.h"
#include "game/shared/BannerClearance.h"
#include "game/shared/CharacterIdle.h"
#include "game/shared/FieldEdge.h"
#include "game/shared/RoundPause.h"
#include "platform/audio/AudioCodecs.h"
#include "platform/reflect/Register.h"
#include "platform/render/ImageCodecs.h"
#include "platform/render/MaterialCodec.h"

void RegisterGameTypes() {
    Tovi::RegisterCoreTypes();
    Tovi::RegisterUtilTypes();
    Tovi::RegisterStorageTypes();
    Tovi::RegisterAudioTypes();
    Tovi::RegisterAdsTypes();
    platform::reflect::RegisterComponent<GameControllerLumbra>("GameControllerLumbra");
    platform::reflect::RegisterComponent<NoteLumbra>("NoteLumbra");
    platform::reflect::RegisterComponent<UIControllerLumbra>("UIControllerLumbra");
    platform::reflect::RegisterComponent<SongItem>("SongItem");
    platform::reflect::RegisterComponent<Notice>("Notice");
    platform::reflect::RegisterComponent<BannerClearance>("BannerClearance");
    platform::reflect::RegisterComponent<GameControllerLumbra2p>("GameControllerLumbra2p");
    platform::reflect::RegisterComponent<NoteLumbra2p>("NoteLumbra2p");
    platform::reflect::RegisterComponent<UIControllerLumbra2p>("UIControllerLumbra2p");
    platform::reflect::RegisterComponent<SongItem2p>("SongItem2p");
    platform::reflect::RegisterComponent<PlayerSongList>("PlayerSongList");
    platform::reflect::RegisterComponent<RoundPause>("RoundPause");
    platform::reflect::RegisterComponent<Autoplay>("Autoplay");
    platform::reflect::RegisterComponent<RayProbe>("RayProbe");
    platform::reflect::RegisterComponent<Oscillator>("Oscillator");
    platform::reflect::RegisterComponent<AudioSwitchButtons>("AudioSwitchButtons");
    platform::reflect::RegisterComponent<HoldMeter>("HoldMeter");
    platform::reflect::RegisterComponent<VibrateButton>("VibrateButton");
    platform::reflect::RegisterComponent<SoundPlayer>("SoundPlayer");
    platform::reflect::RegisterComponent<PlaybackBar>("PlaybackBar");
    platform::reflect::RegisterComponent<Autoplay2p>("Autoplay2p");
    platform::reflect::RegisterComponent<FieldEdge>("FieldEdge");
    platform::reflect::RegisterComponent<CharacterIdle>("CharacterIdle");
    platform::reflect::RegisterComponent<Floater>("Floater");
    platform::reflect::RegisterComponent<Spinner>("Spinner");
    platform::reflect::RegisterComponent<PoolBench>("PoolBench");
    platform::reflect::RegisterComponent<FlipBookBench>("FlipBookBench");
    platform::reflect::RegisterComponent<HealthBench>("HealthBench");
    platform::reflect::RegisterComponent<AspectLabel>("AspectLabel");
    platform::reflect::RegisterComponent<Loader>("Loader");
    platform::reflect::RegisterComponent<LoadingPanel>("LoadingPanel");
    platform::reflect::RegisterComponent<Ferngrove::MoveToScene>("Ferngrove.MoveToScene");
    platform::reflect::RegisterComponent<Ferngrove::MHome>("Ferngrove.MHome");
    platform::reflect::RegisterComponent<CalibrationPanel>("CalibrationPanel");
    platform::reflect::RegisterComponent<CalibrationPad>("CalibrationPad");
    platform::reflect::RegisterComponent<CalibrationBot>("CalibrationBot");
    platform::reflect::RegisterComponent<OffsetControls>("OffsetControls");
    platform::reflect::RegisterComponent<KeyControls>("KeyControls");
    platform::reflect::RegisterComponent<LaneKeyBindings>("LaneKeyBindings");
    platform::reflect::RegisterComponent<Ferngrove::MHomeManager>("Ferngrove.MHomeManager");
    platform::reflect::RegisterComponent<MenuAutoplay>("MenuAutoplay");
    platform::reflect::RegisterComponent<ProgressScreen>("ProgressScreen");
}
