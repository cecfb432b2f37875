#pragma once
// An engine of the test's own for one of the game's scenes: the game's types, a null audio
// output, the 2D physics world and scene loading, a data directory per process (CTest runs the
// cases side by side) and every trace line kept.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Tovi/Audio/Audio.h"
#include "Tovi/util/Pool.h"
#include "Tovi/util/PoolManager.h"
#include "TraceLines.h"
#include "game/Registration.h"
#include "platform/audio/AudioModule.h"
#include "Tovi/storage/File.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/input/InputModule.h"
#include "platform/physics2d/Physics2DWorld.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneLoader.h"
#include "platform/runtime/src/Components.h"
#include "platform/storage/DataDirectory.h"
#include "platform/ui/UiModule.h"

class SceneFixture : public ::testing::Test, public platform::test::TraceLines {
protected:
    explicit SceneFixture(const std::string& name)
        : dataDir_(std::filesystem::temp_directory_path() /
                   ("lumbra-" + name + "-" + std::to_string(::getpid()))) {
        platform::DataDirectory::path(dataDir_);
    }

    // `scene` of the content directory `content`, loaded with the random source seeded; with
    // `alone`, whatever that content's build list holds, the scene is loaded by name.
    void Load(const std::filesystem::path& content, const std::string& scene, bool alone = false) {
        platform::RegisterComponents();
        RegisterGameTypes();
        platform::Log::quiet(true);
        platform::Resources::Clear();
        platform::Resources::contentDirectory(content);
        platform::Random::seed(1);
        platform::AudioSettings audio;
        audio.output = platform::AudioOutput::Null;
        engine.AddModule(std::make_shared<platform::AudioModule>(engine, audio));
        engine.AddModule(std::make_shared<platform::Physics2DWorld>(engine));
        platform::SceneLoader::Install(engine);
        if (alone) engine.scenes().buildList({scene});
        Listen();
        ASSERT_TRUE(engine.scenes().LoadNow(scene));
        // The audio channels and the pool's copies are made once per process; every test's
        // engine needs its own.
        if (!Tovi::Audio::soundEffect) Tovi::Audio::instance()->OnInitialized();
        if (Tovi::PoolManager::instance() && Tovi::Pool::instance()->poolList.empty())
            Tovi::Pool::instance()->OnInitialized();
    }
    void TearDown() override {
        // The saves of the player's changes are written before the folder may go.
        Tovi::File::WaitForSaves();
        platform::Trace::sink({});
        platform::Log::quiet(false);
    }

    const std::filesystem::path& dataDirectory() const { return dataDir_; }
    // The interface and the input layer, for cases played through SDL's events (its pads
    // started), before Load.
    platform::InputModule& AddInput() {
        auto ui = std::make_shared<platform::UiModule>(engine);
        auto input = std::make_shared<platform::InputModule>(engine, ui->eventSystem());
        engine.AddModule(ui);
        engine.AddModule(input);
        EXPECT_TRUE(input->StartGamepads()) << SDL_GetError();
        return *input;
    }

    platform::Engine engine;

private:
    std::filesystem::path dataDir_;
};
