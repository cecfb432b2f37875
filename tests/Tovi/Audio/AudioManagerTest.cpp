/*
 * Tests the game's audio switches, channels, listeners and key cleaning against a real engine with
 * null audio output. Each fixture builds its own engine and collects the "audio" trace lines, so a
 * test triggers a sound or a switch and then reads either those lines or the mute flags. The audio
 * settings and announcements are reached through statics, so tests must leave no subscription
 * behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iomanip>
#include <nlohmann/json.hpp>

#include "Tovi/Audio/Audio.h"
#include "Tovi/Audio/AudioState.h"
#include "Tovi/Audio/AudioTypes.h"
#include "Tovi/Audio/MusicState.h"
#include "Tovi/storage/StorageTypes.h"
#include "Tovi/util/CloseButton.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Pointer.h"
#include "platform/core/Trace.h"
#include "platform/resources/Resources.h"
#include "platform/storage/DataDirectory.h"
#include "platform/ui/Button.h"

namespace {

using platform::GameObject;
using Tovi::Audio;

class AudioManager : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::quiet(true);
        Tovi::RegisterAudioTypes();
        Tovi::RegisterStorageTypes();
        platform::Resources::Clear();
        platform::Resources::contentDirectory(LUMBRA_TEST_DATA_DIR "/audiomanager");
        // The process id keeps test programs running at the same time out of each other's data
        // directory.
        const auto dir =
            std::filesystem::temp_directory_path() / ("lumbra-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        platform::DataDirectory::path(dir);
        platform::AudioSettings settings;
        settings.output = platform::AudioOutput::Null;
        engine.AddModule(std::make_shared<platform::AudioModule>(engine, settings));
        // The channels are made once per process; each test's engine needs its own.
        Audio::instance()->OnInitialized();
        // These switches live in a shared instance and tests flip them, so each test starts with
        // both on.
        Audio::Data::instance().enableSound = true;
        Audio::Data::instance().enableMusic = true;
        // Other events are dropped, so a test can count sounds by the size of the list.
        platform::Trace::sink([this](const nlohmann::ordered_json& line) {
            if (line["ev"] == "audio") audio.push_back(line);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, and the list it fills is destroyed before the engine. It
        // has to go first, or a line traced during the engine's destruction would reach a dead
        // list.
        platform::Trace::sink({});
        platform::Log::quiet(false);
    }
    platform::AudioSource& sourceOn(const char* name) {
        return *GameObject::Create(name).AddComponent<platform::AudioSource>();
    }

    platform::Engine engine;
    std::vector<nlohmann::ordered_json> audio;
};

TEST_F(AudioManager, PlaysTheFirstClipOfAKeyOnTheSoundChannel) {
    Audio::Play(Tovi::AudioList::Btn);
    Audio::Play(Tovi::AudioList::Victory);
    // Two plays leave one line: the first key has a clip in the test content, the second has none.
    ASSERT_EQ(audio.size(), 1u) << "a key without a clip plays nothing";
    EXPECT_EQ(audio[0]["path"], "SOUND EFFECT");
    EXPECT_EQ(audio[0]["op"], "oneshot");
    EXPECT_EQ(audio[0]["clip"], "button");
}

TEST_F(AudioManager, ChannelsTakeTheirSettingsAndSurviveSceneLoads) {
    EXPECT_FLOAT_EQ(Audio::soundEffect->volume(), 0.8f);
    EXPECT_TRUE(Audio::backgroundMusic->loop());
    // No scene is loaded here; belonging to the persistent scene is what stands for surviving a
    // load.
    EXPECT_EQ(Audio::backgroundMusic->gameObject().scene(), &engine.scenes().persistentScene());
    EXPECT_FALSE(Audio::backgroundMusic->isPlaying()) << "nothing plays until asked";
}

TEST_F(AudioManager, ToggleTwiceAnnouncesBothChanges) {
    std::vector<bool> heard;
    const auto subscription = Audio::onSoundStateChanged.Subscribe([&](bool on) { heard.push_back(on); });
    Audio::instance()->ToggleSound();
    EXPECT_TRUE(Audio::soundEffect->mute());
    Audio::instance()->ToggleSound();
    // The callback holds a reference to the local list, so it is removed before the list goes out
    // of scope.
    Audio::onSoundStateChanged.Unsubscribe(subscription);
    // Sound starts on, so the first toggle announces false and the second true.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_FALSE(Audio::soundEffect->mute());
    EXPECT_TRUE(Audio::Data::instance().enableSound);
}

// No engine step runs in this test, so listeners must follow the switch directly once added or
// enabled.
TEST_F(AudioManager, SoundListenersFollowWhileEnabled) {
    platform::AudioSource& a = sourceOn("A");
    a.gameObject().AddComponent<AudioState>();
    platform::AudioSource& b = sourceOn("B");
    auto* bState = b.gameObject().AddComponent<AudioState>();
    bState->enabled(false);
    Audio::instance()->ChangeSound(false);
    EXPECT_TRUE(a.mute());
    EXPECT_FALSE(b.mute()) << "a disabled listener keeps its old flag";
    bState->enabled(true);
    // Sound goes on first so that the next call is a real change from on to off, heard by both
    // listeners.
    Audio::instance()->ChangeSound(true);
    Audio::instance()->ChangeSound(false);
    EXPECT_TRUE(b.mute());
}

// The saved switch is off before any listener exists, so the muting must come from the listener's
// own start, which needs an engine step.
TEST_F(AudioManager, MusicListenerStartingWithMusicOffMutesAndReannounces) {
    Audio::Data::instance().enableMusic = false;
    platform::AudioSource& early = sourceOn("Early");
    early.gameObject().AddComponent<MusicState>();
    engine.Step(0.1);
    EXPECT_TRUE(early.mute());
    // Unmuted by hand, so that finding it muted again below can only come from the second
    // listener's start.
    early.mute(false);
    platform::AudioSource& late = sourceOn("Late");
    late.gameObject().AddComponent<MusicState>();
    engine.Step(0.1);
    EXPECT_TRUE(late.mute());
    EXPECT_TRUE(early.mute()) << "the late listener's start re-announced the switch";
    EXPECT_TRUE(Audio::backgroundMusic->mute());
}

TEST_F(AudioManager, CloseButtonsPlayTheButtonSoundAlsoWithSoundOff) {
    Tovi::RegisterAudioTypes();
    GameObject& panel = GameObject::Create("Panel");
    GameObject& close = GameObject::Create("Close", &panel.transform());
    close.AddComponent<platform::Button>();
    close.AddComponent<CloseButton>();
    engine.Step(0.1);
    // The button sits on the child, and the click must hide the parent panel.
    platform::Pointer::Click(close);
    EXPECT_FALSE(panel.activeSelf());
    ASSERT_EQ(audio.size(), 1u);
    EXPECT_EQ(audio[0]["clip"], "button");
    Audio::instance()->ChangeSound(false);
    // The first click hid the panel, so it is shown again before the second one.
    panel.SetActive(true);
    platform::Pointer::Click(close);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(Audio::soundEffect->mute());
    Audio::instance()->ChangeSound(true);
}

struct KeyCase {
    const char* input;
    const char* key;
    // Quoting makes spaces, the empty input and inner quotation marks visible in a failing case's
    // output.
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << std::quoted(c.input); }
};

class GetKey : public ::testing::TestWithParam<KeyCase> {};

// The table expects separators and bytes outside ASCII to vanish, a leading digit to gain an
// underscore, and a quote mark to take a following s of either case with it. So "It's" gives "It",
// while the s after a space in the accented case stays.
TEST_P(GetKey, CleansDisplayNames) {
    EXPECT_EQ(Audio::GetKey(GetParam().input), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Table, GetKey,
                         ::testing::Values(KeyCase{"Btn Click", "BtnClick"}, KeyCase{"It's", "It"},
                                           KeyCase{"1st place", "_1stplace"}, KeyCase{"a_b-c", "abc"},
                                           KeyCase{"Say \"Stop\"", "Saytop"}, KeyCase{"Boss\"s", "Boss"},
                                           KeyCase{"caf\xc3\xa9 s", "cafs"}, KeyCase{"", ""},
                                           KeyCase{"'s'S", ""}));

}  // namespace
