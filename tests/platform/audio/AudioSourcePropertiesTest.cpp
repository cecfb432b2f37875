/*
 * Checks what an audio source keeps of the values set on it, what its calls leave in the trace and
 * the log, and how its fields go from JSON to the source and back. The tests build their sources
 * on a shared scene fixture, some of them making their calls inside a Frame, and then compare
 * getters, trace lines, log lines or the sound heard. The JSON test reaches the fields through the
 * type registry, so the audio types have to be registered before it looks anything up.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "AudioSceneSupport.h"
#include "platform/audio/AudioCodecs.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/TypeInfo.h"
#include "platform/reflect/Codec.h"

namespace platform::audio_test {
namespace {

using AudioSourcePropertiesTest = AudioSceneTest;

TEST_F(AudioSourcePropertiesTest, ANewSourceHasTheDefaultsOfAnAuthoredOne) {
    const AudioSource& s = Source("Source", nullptr);
    EXPECT_EQ(s.clip(), nullptr);
    EXPECT_EQ(s.outputAudioMixerGroup(), nullptr);
    EXPECT_FALSE(s.mute());
    EXPECT_FALSE(s.bypassEffects());
    EXPECT_FALSE(s.bypassListenerEffects());
    EXPECT_FALSE(s.bypassReverbZones());
    EXPECT_TRUE(s.playOnAwake());
    EXPECT_FALSE(s.loop());
    EXPECT_EQ(s.priority(), 128);
    EXPECT_EQ(s.volume(), 1.0f);
    EXPECT_EQ(s.pitch(), 1.0f);
    EXPECT_EQ(s.panStereo(), 0.0f);
    EXPECT_EQ(s.spatialBlend(), 0.0f);
    EXPECT_EQ(s.reverbZoneMix(), 1.0f);
}

// The values lie away from the defaults, so a setter that drops its argument fails here. The
// reverb mix of 1.1 and the pitch of -1.5 also show that neither is clamped to 0..1, and exact
// comparison works because the same float literal goes in and is expected back.
TEST_F(AudioSourcePropertiesTest, PropertiesTheMixCannotRenderAreKeptAsSet) {
    AudioSource& s = Source("Source", nullptr);
    s.bypassEffects(true);
    s.bypassListenerEffects(true);
    s.bypassReverbZones(true);
    s.priority(7);
    s.spatialBlend(0.75f);
    s.reverbZoneMix(1.1f);
    s.pitch(-1.5f);
    EXPECT_TRUE(s.bypassEffects());
    EXPECT_TRUE(s.bypassListenerEffects());
    EXPECT_TRUE(s.bypassReverbZones());
    EXPECT_EQ(s.priority(), 7);
    EXPECT_EQ(s.spatialBlend(), 0.75f);
    EXPECT_EQ(s.reverbZoneMix(), 1.1f);
    EXPECT_EQ(s.pitch(), -1.5f);
}

// Out-of-range values are clamped when set, not refused: volume to 0..1, so 1.5 reads back as 1
// and -1 as 0, and pan to -1..1, so -3 reads back as -1 and 2 as 1.
TEST_F(AudioSourcePropertiesTest, VolumeAndPanAreKeptInTheirRanges) {
    AudioSource& s = Source("Source", nullptr);
    s.volume(1.5f);
    s.panStereo(-3);
    EXPECT_EQ(s.volume(), 1.0f);
    EXPECT_EQ(s.panStereo(), -1.0f);
    s.volume(-1);
    s.panStereo(2);
    EXPECT_EQ(s.volume(), 0.0f);
    EXPECT_EQ(s.panStereo(), 1.0f);
}

TEST_F(AudioSourcePropertiesTest, EveryOperationIsTracedWithTheSourcesPathClipAndVolume) {
    AudioTrace trace;
    GameObject& channel = GameObject::Create("BACKGROUND MUSIC");
    auto* music = GameObject::Create("Track", &channel.transform()).AddComponent<AudioSource>();
    music->clip(Clip("song", 2));
    // 0.5 here and 0.25 for the one-shot are exact in binary, so the traced numbers equal the JSON
    // literals below without a tolerance.
    music->volume(0.5f);
    const auto click = Clip("click", 1);
    // Eight calls give seven expected lines, in call order: taking the clip away leaves none, and
    // neither did setting the clip and volume above, although the trace was already listening.
    Frame([&] {
        music->Play();
        music->Pause();
        music->UnPause();
        music->PlayOneShot(click, 0.25f);
        music->mute(true);
        music->Stop();
        music->clip(nullptr);
        music->Play();
    });

    using J = nlohmann::ordered_json;
    // The one-shot carries its own clip and its own scale of 0.25, while the other lines carry the
    // source's clip and volume. The last play has a null clip, so playing with nothing to play is
    // traced as well.
    const std::vector<J> expected = {
        {{"op", "play"}, {"clip", "song"}, {"volume", 0.5}},
        {{"op", "pause"}, {"clip", "song"}, {"volume", 0.5}},
        {{"op", "unpause"}, {"clip", "song"}, {"volume", 0.5}},
        {{"op", "oneshot"}, {"clip", "click"}, {"volume", 0.25}},
        {{"op", "mute"}, {"clip", "song"}, {"volume", 0.5}, {"mute", true}},
        {{"op", "stop"}, {"clip", "song"}, {"volume", 0.5}},
        {{"op", "play"}, {"clip", nullptr}, {"volume", 0.5}},
    };
    // Has to stop the test on a mismatch, because the loop indexes the trace by the length of the
    // expected list.
    ASSERT_EQ(trace.lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(trace.lines[i]["path"], "BACKGROUND MUSIC/Track") << i;
        // Goes through the expected keys only, so a trace line may hold further fields without
        // failing.
        for (const auto& [key, value] : expected[i].items())
            EXPECT_EQ(trace.lines[i][key], value) << i << " " << key;
    }
}

TEST_F(AudioSourcePropertiesTest, PlayOnAwakePlaysWhenTheSourceComesAlive) {
    GameObject& holder = GameObject::Create("Holder");
    // The parent is inactive before the sources are added, so they don't come alive until their
    // clips and the playOnAwake flag are set. With an active parent the automatic source would
    // have no clip yet at that moment.
    holder.SetActive(false);
    auto* automatic = GameObject::Create("Automatic", &holder.transform()).AddComponent<AudioSource>();
    auto* manual = GameObject::Create("Manual", &holder.transform()).AddComponent<AudioSource>();
    automatic->clip(Clip("song", 2));
    manual->clip(Clip("song", 2));
    manual->playOnAwake(false);
    holder.SetActive(true);
    EXPECT_TRUE(automatic->isPlaying());
    EXPECT_FALSE(manual->isPlaying());
}

// Play and PlayOneShot each leave one warning naming the source, hence two in all, and both
// channels stay at zero.
TEST_F(AudioSourcePropertiesTest, ADisabledSourcePlaysNothingAndSaysSo) {
    AudioSource& source = Source("Source", Clip("song", 2));
    source.enabled(false);
    source.Play();
    source.PlayOneShot(source.clip());
    Frame();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Listen(), std::make_pair(0.0f, 0.0f));
    const std::vector<std::string> warnings = log_.of(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    for (const std::string& warning : warnings)
        EXPECT_NE(warning.find("Source"), std::string::npos) << warning;
}

// Three attempts over two frames share a single error line, so a broken clip doesn't fill the log
// each time it is asked for. The line has to name the file, and the source stays stopped at time
// 0.
TEST_F(AudioSourcePropertiesTest, AClipThatCannotBeReadGivesOneErrorLineAndPlaysNothing) {
    AudioSource& source = Source("Source", AudioClip::Load("sounds/missing.ogg"));
    Frame([&] {
        source.Play();
        source.PlayOneShot(source.clip());
    });
    Frame([&] { source.Play(); });
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    const std::vector<std::string> errors = log_.of(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("sounds/missing.ogg"), std::string::npos) << errors[0];
}

TEST_F(AudioSourcePropertiesTest, AuthoredFieldsAreReadAndWrittenByName) {
    RegisterAudioTypes();
    Clip("song", 1);
    // The directory has to exist first, since opening an output stream creates the file but not
    // its parents. The group called "Music" gets its volume of 0.5 from this file.
    std::filesystem::create_directories(content_.path() / "resources");
    std::ofstream(content_.path() / "resources/Music.json") << R"({"volume": 0.5})";
    // An ordered object keeps its keys as written here, which lets the test compare their order
    // with that of the registered fields. The fractions are all exact in binary, so they survive
    // the way through float and back unchanged. A new field of the source needs an entry here, at
    // its place in the order.
    const nlohmann::ordered_json authored = {{"clip", "sounds/song.wav"},
                                             {"outputAudioMixerGroup", "Music"},
                                             {"mute", true},
                                             {"bypassEffects", true},
                                             {"bypassListenerEffects", true},
                                             {"bypassReverbZones", true},
                                             {"playOnAwake", false},
                                             {"loop", true},
                                             {"priority", 64},
                                             {"volume", 0.75},
                                             {"pitch", 1.5},
                                             {"panStereo", -0.25},
                                             {"spatialBlend", 0.5},
                                             {"reverbZoneMix", 0.875}};

    const TypeInfo* type = TypeRegistry::instance().Find("AudioSource");
    ASSERT_NE(type, nullptr);
    std::vector<std::string> names;
    for (const FieldInfo& f : type->fields) names.push_back(f.name);
    std::vector<std::string> keys;
    for (const auto& [key, value] : authored.items()) keys.push_back(key);
    EXPECT_EQ(names, keys) << "fields in authoring order";

    AudioSource& s = Source("Source", nullptr);
    // The context is given the content directory, against which the clip's relative path and the
    // group's name are looked up.
    reflect::PlainContext context(content_.path().string());
    for (const FieldInfo& f : type->fields) f.read(s, authored[f.name], context);
    ASSERT_NE(s.clip(), nullptr);
    EXPECT_EQ(s.clip()->name(), "song");
    ASSERT_NE(s.outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(s.outputAudioMixerGroup()->name(), "Music");
    EXPECT_EQ(s.outputAudioMixerGroup()->volume(), 0.5f);
    EXPECT_TRUE(s.mute());
    EXPECT_TRUE(s.bypassReverbZones());
    EXPECT_FALSE(s.playOnAwake());
    EXPECT_TRUE(s.loop());
    EXPECT_EQ(s.priority(), 64);
    EXPECT_EQ(s.volume(), 0.75f);
    EXPECT_EQ(s.pitch(), 1.5f);
    EXPECT_EQ(s.panStereo(), -0.25f);
    EXPECT_EQ(s.spatialBlend(), 0.5f);
    EXPECT_EQ(s.reverbZoneMix(), 0.875f);

    // Writing has to give back the authored form and not the loaded object's name: the clip calls
    // itself "song" but is written as "sounds/song.wav".
    for (const FieldInfo& f : type->fields) {
        nlohmann::ordered_json written;
        f.write(s, written);
        EXPECT_EQ(written, authored[f.name]) << f.name;
    }
}

TEST_F(AudioSourcePropertiesTest, AnAuthoredGroupThatDoesNotExistIsAnError) {
    std::shared_ptr<AudioMixerGroup> group;
    reflect::PlainContext context(content_.path().string());
    // Calls the codec directly, without a source or a field. A group name with nothing behind it
    // throws instead of quietly leaving the pointer null.
    EXPECT_THROW(reflect::Codec<std::shared_ptr<AudioMixerGroup>>::read("Nowhere", group, context),
                 reflect::FieldError);
}

}  // namespace
}  // namespace platform::audio_test
