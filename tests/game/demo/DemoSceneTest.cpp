/*
 * Plays the demo through pointer events and fixed steps, then compares what the scene shows with
 * the state behind it. The ray's label and beam are checked against the target's position, the
 * switches against their icons and the sources they mute, and the tapped controls against the
 * trace lines they cause. The hold meter is followed through press, release and a second press.
 * References to components are taken once and read again after each step.
 */
#include <gtest/gtest.h>

#include <string>

#include "DemoFixture.h"
#include "game/demo/RayProbe.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Pointer.h"
#include "platform/physics2d/src/BoxCollider2D.h"
#include "platform/render/ImageCodecs.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using nlohmann::ordered_json;

TEST_F(DemoScene, RayLabelAndBeamFollowTheTargetInAndOutOfTheRay) {
    // The target swings through the ray every 1.5 s: on it at 0, 1.5 and 3 s, farthest off between.
    const struct {
        double at;
        bool hit;
    } cases[] = {{0.1, true}, {0.75, false}, {1.5, true}, {2.25, false}, {3.0, true}};
    const platform::Transform& target = object("RayBench/Target").transform();
    // The ray stops at the collider's near face, half a width before the target's centre.
    const float halfWidth = component<platform::BoxCollider2D>("RayBench/Target").size().x / 2;
    const RayProbe& probe = component<RayProbe>("RayBench/Probe");
    const auto& beam = component<platform::SpriteRenderer>("RayBench/Beam");
    const auto& label = component<platform::Text>("Canvas/RayPanel/HitText");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        runTo(c.at);
        EXPECT_EQ(label.text(), c.hit ? "ray hits Target" : "ray hits nothing");
        const platform::Transform& line = beam.transform();
        // The right end of the beam is its centre plus half its drawn width; a sprite 1 unit wide,
        // scaled by 4 and centred on x = 2, would end at 4.
        const float beamEnd = line.position().x + line.localScale().x * beam.sprite()->size().x / 2;
        // On a hit the beam must end at the target's near face, otherwise at the probe's full
        // distance. The tolerance leaves room for small differences between the drawn beam and the
        // target's position.
        EXPECT_NEAR(beamEnd,
                    c.hit ? target.position().x - halfWidth : probe.transform().position().x + probe.distance,
                    0.02f);
    }
}

TEST_F(DemoScene, SwitchButtonsShowTheirStateAndMuteWhatFollowsThem) {
    const struct {
        const char* button;
        const char* icon;
        const char* follower;
        const char* on;
        const char* off;
    } cases[] = {
        {"Canvas/AudioPanel/SoundSwitch", "Canvas/AudioPanel/SoundSwitch/SoundIcon",
         "Canvas/AudioPanel/PlaySound", "sprites/icon_sound_on.png", "sprites/icon_sound_off.png"},
        {"Canvas/AudioPanel/MusicSwitch", "Canvas/AudioPanel/MusicSwitch/MusicIcon", "Music",
         "sprites/icon_music_on.png", "sprites/icon_music_off.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const auto& icon = component<platform::Image>(c.icon);
        const auto& follower = component<platform::AudioSource>(c.follower);
        // Each round checks the current state first and then clicks to set up the next one, so the
        // third round shows that a second click restores the icon and the sound.
        for (const bool on : {true, false, true}) {
            EXPECT_EQ(platform::reflect::ToJson(icon.sprite()), std::string(on ? c.on : c.off));
            EXPECT_EQ(follower.mute(), !on);
            platform::Pointer::Click(object(c.button));
            engine.Step(frame);
        }
    }
}

TEST_F(DemoScene, TappedControlsVibratePlayAndClose) {
    const struct {
        const char* button;
        const char* ev;
        ordered_json expected;
    } cases[] = {
        {"Canvas/InputPanel/VibrateButton", "java",
         ordered_json::parse(R"({"class": "android.os.Vibrator", "method": "vibrate",
                                 "args": [{"type": "long", "value": 200}]})")},
        {"Canvas/AudioPanel/PlaySound", "audio",
         ordered_json::parse(R"({"path": "Canvas/AudioPanel/PlaySound", "op": "play", "clip": "button"})")},
        {"Canvas/Notice/CloseButton", "active",
         ordered_json::parse(R"({"path": "Canvas/Notice", "value": false})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Lines from loading and from earlier cases are dropped, so a match can only come from
        // this click.
        trace.clear();
        platform::Pointer::Click(object(c.button));
        engine.Step(frame);
        bool seen = false;
        for (const ordered_json& line : trace) {
            if (line["ev"] != c.ev) continue;
            bool matches = true;
            // Only the expected members are compared; a line may carry others, and one matching
            // line among several is enough.
            for (const auto& [key, value] : c.expected.items()) matches = matches && line[key] == value;
            seen = seen || matches;
        }
        EXPECT_TRUE(seen) << "no " << c.ev << " line like " << c.expected.dump();
    }
}

TEST_F(DemoScene, HoldMeterFillsWhileHeldKeepsTheLastHoldAndRestartsOnTheNextPress) {
    platform::GameObject& button = object("Canvas/InputPanel/HoldButton");
    const auto& meter = component<platform::Image>("Canvas/InputPanel/MeterBack/Meter");
    const auto& label = component<platform::Text>("Canvas/InputPanel/HeldText");
    platform::PointerEvent finger{};

    platform::Pointer::Down(button, finger);
    // Thirty steps of 1/60 s make a hold of 0.5 s, and the meter is full at 1.5 s, so it should
    // stand at one third.
    for (int i = 0; i < 30; ++i) engine.Step(frame);
    EXPECT_NEAR(meter.fillAmount(), 0.5f / 1.5f, 0.01f);
    EXPECT_EQ(label.text(), "held 0.5 s");

    platform::Pointer::Up(button, finger);
    // Ten idle frames would reveal a meter that drains, or one that keeps filling, after the
    // release.
    for (int i = 0; i < 10; ++i) engine.Step(frame);
    EXPECT_NEAR(meter.fillAmount(), 0.5f / 1.5f, 0.01f) << "a release keeps the hold shown";

    platform::Pointer::Down(button, finger);
    engine.Step(frame);
    // One frame into the new press the meter is at about 0.011. Had the hold carried on from the
    // earlier 0.5 s, it would read about 0.344.
    EXPECT_NEAR(meter.fillAmount(), frame / 1.5, 0.001);
    EXPECT_EQ(label.text(), "held 0.0 s");
}

}  // namespace
