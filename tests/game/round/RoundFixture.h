#pragma once
// A small round scene (tests/data/gameround) with the controller, its screens and four lanes,
// notes placed by hand, and every sound, vibration and animator change read from the trace.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Tovi/Audio/Audio.h"
#include "game/Registration.h"
#include "game/round/GameControllerLumbra.h"
#include "game/round/NoteLumbra.h"
#include "game/round/UIControllerLumbra.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/physics2d/Physics2DWorld.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneLoader.h"
#include "platform/runtime/Components.h"
#include "platform/storage/DataDirectory.h"

class RoundFixture : public ::testing::Test {
protected:
    RoundFixture() {
        // One directory per process: CTest runs the cases side by side.
        platform::DataDirectory::path(std::filesystem::temp_directory_path() /
                                      ("lumbra-round-tests-" + std::to_string(getpid())));
    }
    void SetUp() override {
        platform::RegisterComponents();
        RegisterGameTypes();
        platform::Log::quiet(true);
        platform::Resources::Clear();
        platform::Resources::contentDirectory(LUMBRA_TEST_DATA_DIR "/gameround");
        platform::Random::seed(1);
        platform::AudioSettings audio;
        audio.output = platform::AudioOutput::Null;
        engine.AddModule(std::make_shared<platform::AudioModule>(engine, audio));
        engine.AddModule(std::make_shared<platform::Physics2DWorld>(engine));
        platform::SceneLoader::Install(engine);
        platform::Trace::sink([this](const nlohmann::ordered_json& line) { trace.push_back(line); });
        ASSERT_TRUE(engine.scenes().LoadNow("Round"));
        // The audio channels are made once per process; every test's engine needs its own.
        if (!Tovi::Audio::soundEffect) Tovi::Audio::instance()->OnInitialized();
        // The controller waits a second for the screen controller that starts after it; the
        // home screen's entries start the frame after it opens.
        run(1.3f);
        trace.clear();
    }
    void TearDown() override {
        platform::Trace::sink({});
        platform::Log::quiet(false);
    }

    void run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) engine.Step(0.1);
    }
    GameControllerLumbra& game() { return *GameControllerLumbra::Instance; }
    UIControllerLumbra& ui() { return *UIControllerLumbra::Instance; }
    platform::GameObject& check(TypeNote lane) {
        return *engine.Find(std::string("Checks/Check") + lanes[static_cast<int>(lane)]);
    }

    // A still note of `lane` at `dy` above the check point of `column`, in place after one frame.
    NoteLumbra& place(TypeNote lane, float dy, TypeNote column, float dx = 0) {
        engine.clock().timeScale = 0;
        const std::string name = std::string("TestNote") + lanes[static_cast<int>(lane)];
        platform::GameObject& copy =
            platform::Instantiate(platform::Resources::LoadTemplate(name), &game().noteParent->transform());
        auto* note = copy.GetComponent<NoteLumbra>();
        const platform::Vec3 at = check(column).transform().position();
        note->endValue = game().borderTop->transform().position().y;
        note->duration = 4;
        note->position = {at.x + dx, at.y + dy, 0};
        engine.Step(0.1);
        return *note;
    }

    std::vector<nlohmann::ordered_json> events(const std::string& ev) const {
        std::vector<nlohmann::ordered_json> out;
        for (const auto& line : trace)
            if (line["ev"] == ev) out.push_back(line);
        return out;
    }
    int notesOnField() { return game().noteParent->transform().childCount(); }

    static constexpr const char* lanes[] = {"Left", "Up", "Down", "Right"};
    platform::Engine engine;
    std::vector<nlohmann::ordered_json> trace;
};
