/*
 * Prepares the process-wide parts an animation test leans on (type registration, the content
 * directory, the log and the trace) and undoes the log and trace hooks afterwards. A test calls
 * Lane to get its animator, acts on it, and then reads errors, warnings and anims, which fill up
 * as the engine works. Sprite and Shown give the expected image and the one on display, for
 * comparing the two.
 */
#pragma once
// The test data's lane scene (tests/data/animation/scenes/Lane.json) loaded into a fresh
// engine, with the log lines and "anim" trace lines that a test provokes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TraceLines.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/src/ImageAssets.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneLoader.h"

namespace animationtest {

class AnimatorScene : public ::testing::Test, public platform::test::TraceLines {
protected:
    AnimatorScene() : TraceLines("anim") {}
    void SetUp() override {
        // The types have to be known before a scene that uses their components is loaded.
        platform::RegisterRenderTypes();
        platform::RegisterAnimationTypes();
        platform::Resources::Clear();
        platform::Resources::contentDirectory(LUMBRA_TEST_DATA_DIR "/animation");
        platform::SceneLoader::Install(engine);
        platform::Log::quiet(true);
        // Everything that is not an error goes to warnings, whatever its level, so a test that
        // counts warnings counts those lines too. The listener captures this fixture and is taken
        // off again in TearDown.
        platform::Log::listener([this](platform::LogLevel level, std::string_view text) {
            (level == platform::LogLevel::Error ? errors : warnings).emplace_back(text);
        });
        Listen();
    }
    void TearDown() override {
        platform::Trace::sink({});
        platform::Log::listener({});
        platform::Log::quiet(false);
    }

    // The lane's animator, freshly loaded.
    platform::Animator& Lane() {
        // LoadNow finishes before it returns, so the object can be looked up on the next line.
        EXPECT_TRUE(engine.scenes().LoadNow("Lane")) << (errors.empty() ? "" : errors.back());
        return *engine.Find("Lane")->GetComponent<platform::Animator>();
    }
    static std::shared_ptr<const platform::Sprite> Sprite(const std::string& name) {
        return platform::ImageAssets::LoadSprite(platform::Resources::Path("sprites/" + name + ".png"));
    }
    static std::shared_ptr<const platform::Sprite> Shown(const platform::Animator& animator) {
        return animator.GetComponent<platform::SpriteRenderer>()->sprite();
    }

    platform::Engine engine;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    // Another name for the base class's list, not a copy: clearing anims clears trace.
    std::vector<nlohmann::ordered_json>& anims = trace;
};

}  // namespace animationtest
