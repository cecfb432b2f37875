#pragma once
// A small round scene (tests/data/gameround) with the controller, its screens and four lanes,
// notes placed by hand, and every sound, vibration and animator change read from the trace.
#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "game/round/GameControllerLumbra.h"
#include "game/round/NoteLumbra.h"
#include "game/round/UIControllerLumbra.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Pointer.h"
#include "platform/resources/Resources.h"

class RoundFixture : public SceneFixture {
protected:
    RoundFixture() : SceneFixture("round-tests") {}
    void SetUp() override {
        Load(LUMBRA_TEST_DATA_DIR "/gameround", "Round");
        // The controller waits a second for the screen controller that starts after it; the
        // home screen's entries start the frame after it opens.
        run(1.3f);
        Forget();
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

    int notesOnField() { return game().noteParent->transform().childCount(); }

    // A press and release of the object at `path`, as a finger or a bound key gives them.
    void click(const std::string& path) {
        platform::GameObject* object = engine.Find(path);
        ASSERT_NE(object, nullptr) << path;
        platform::Pointer::Click(*object);
    }
    long count(const std::string& ev, const std::string& key, const std::string& value) const {
        return Count(ev, key, value);
    }

    static constexpr const char* lanes[] = {"Left", "Up", "Down", "Right"};
};
