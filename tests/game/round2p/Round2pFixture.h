#pragma once
// A small two-player round scene (tests/data/gameround2p) with the controller, its screens, both
// players' four lanes and buttons, the winner displays and a song list; the round is played
// through its buttons, notes are placed by hand where a case needs one at a given spot, and
// every sound, vibration, animator and bar change is read from the trace.
#include <string>
#include <vector>

#include "../SceneFixture.h"
#include "game/round2p/GameControllerLumbra2p.h"
#include "game/round2p/NoteLumbra2p.h"
#include "game/round2p/UIControllerLumbra2p.h"
#include "game/shared/Lanes.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Pointer.h"
#include "platform/resources/Resources.h"

class Round2pFixture : public SceneFixture {
protected:
    Round2pFixture() : SceneFixture("round2p-tests") {}
    void SetUp() override {
        Load(LUMBRA_TEST_DATA_DIR "/gameround2p", "Round2p");
        // As if the scene had authored this maximum; the controller reads it when it starts.
        engine.Find("UI")->GetComponent<UIControllerLumbra2p>()->notePass->maxValue(
            static_cast<float>(balanceMax));
        // The controller waits a second for the screen controller that starts after it; the
        // home screen's entries start the frame after it opens.
        run(1.3f);
        Forget();
    }
    void run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) engine.Step(0.1);
    }
    GameControllerLumbra2p& game() { return *GameControllerLumbra2p::Instance; }
    UIControllerLumbra2p& ui() { return *UIControllerLumbra2p::Instance; }

    void click(const std::string& path) {
        platform::GameObject* object = engine.Find(path);
        ASSERT_NE(object, nullptr) << path;
        platform::Pointer::Click(*object);
    }
    // The free song, then tap to play: the first pair of notes comes at once.
    void startPlaying() {
        click("UI/HomeScreen/Free/Play");
        click("UI/InGameScreen/TapToPlayPanel");
    }
    void tap(bool p1, TypeNote lane) {
        click(std::string("UI/InGameScreen/ButtonPanel/") + lanes[static_cast<int>(lane)] + (p1 ? "" : "2"));
    }
    platform::GameObject& check(bool p1, TypeNote lane) {
        return *engine.Find(std::string("Checks/Check") + lanes[static_cast<int>(lane)] + (p1 ? "" : "2"));
    }
    platform::Animator& arrow(bool p1, TypeNote lane) {
        GameControllerLumbra2p& g = game();
        return p1 ? *ForLane(lane, g.aniLeft, g.aniUp, g.aniDown, g.aniRight)
                  : *ForLane(lane, g.aniLeft2, g.aniUp2, g.aniDown2, g.aniRight2);
    }
    platform::Animator& result(bool p1, TypeNote lane) {
        GameControllerLumbra2p& g = game();
        return p1 ? *ForLane(lane, g.resultCheckLeft, g.resultCheckUp, g.resultCheckDown, g.resultCheckRight)
                  : *ForLane(lane, g.resultCheckLeft2, g.resultCheckUp2, g.resultCheckDown2,
                             g.resultCheckRight2);
    }
    bool winnerShown(int child) {
        return ui().endGameScreen->transform().GetChild(child)->gameObject().activeSelf();
    }

    // A still note of `isP1`'s player at `dy` above and `dx` right of a check point, in place
    // after one frame.
    NoteLumbra2p& place(bool isP1, TypeNote lane, platform::GameObject& at, float dy = 0, float dx = 0) {
        engine.clock().timeScale = 0;
        const std::string name = std::string("TestNote2p") + lanes[static_cast<int>(lane)];
        platform::GameObject& copy =
            platform::Instantiate(platform::Resources::LoadTemplate(name), &game().noteParent->transform());
        auto* note = copy.GetComponent<NoteLumbra2p>();
        const platform::Vec3 p = at.transform().position();
        note->isP1 = isP1;
        note->endValue = game().borderTop->transform().position().y;
        note->duration = 4;
        note->position = {p.x + dx, p.y + dy, 0};
        engine.Step(0.1);
        return *note;
    }
    // Passes `count` notes of one player, each placed on that player's own Left check point.
    void pass(bool isP1, int count) {
        for (int i = 0; i < count; ++i) {
            place(isP1, TypeNote::Left, check(isP1, TypeNote::Left));
            tap(isP1, TypeNote::Left);
        }
    }

    std::vector<NoteLumbra2p*> notesOnField() {
        std::vector<NoteLumbra2p*> out;
        for (platform::Transform* child : game().noteParent->transform().children())
            if (!child->gameObject().destroying())
                out.push_back(child->gameObject().GetComponent<NoteLumbra2p>());
        return out;
    }

    static constexpr const char* lanes[] = {"Left", "Up", "Down", "Right"};
    int balanceMax = 10;  // the balance bar's maximum the scene starts with
};
