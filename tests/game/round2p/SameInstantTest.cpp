// The shipped two-player round through SDL's event queue: two deciding taps at one instant
// (player one's A and player two's Left arrow with one timestamp) both count before the balance
// is read, whichever event the queue holds first, so neither player's tap on time is lost.
#include <SDL.h>

#include <vector>

#include "../SceneFixture.h"
#include "game/round2p/GameControllerLumbra2p.h"
#include "game/round2p/NoteLumbra2p.h"
#include "game/round2p/UIControllerLumbra2p.h"
#include "game/shared/RoundSteps.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Pointer.h"

namespace {

using State = GameControllerLumbra2p::GameState;

class SameInstant : public SceneFixture {
protected:
    SameInstant() : SceneFixture("same-instant-2p") {}

    void SetUp() override {
        AddInput();
        Load(LUMBRA_CONTENT_DIR, "Round2p", true);
        step();
        platform::Pointer::Click(*engine.Find("UI/HomeScreen/SongList/01/Play"));
        step();
        platform::Pointer::Click(*engine.Find("UI/InGameScreen/TapToPlayPanel"));
        step();
        ASSERT_EQ(game().gameState, State::PLAYING);
        // Removes the pair that came with the start, so the only notes a tap can meet are those
        // the test places; the frame after it completes the removal.
        RoundSteps::ClearChildren(*game().noteParent);
        step();
    }
    void step() { engine.Step(1.0 / 60); }
    GameControllerLumbra2p& game() { return *GameControllerLumbra2p::Instance; }
    int maxBalance() { return static_cast<int>(UIControllerLumbra2p::Instance->notePass->maxValue()); }

    // A Left note of one player on its check point, all but still.
    platform::Ref<NoteLumbra2p> placeLeft(bool playerOne) {
        platform::GameObject& copy = platform::Instantiate(platform::Resources::LoadTemplate("Note2pLeft"),
                                                           &game().noteParent->transform());
        auto* note = copy.GetComponent<NoteLumbra2p>();
        note->isP1 = playerOne;
        note->position = (playerOne ? game().checkLeft : game().checkLeft2)->transform().position();
        // One unit of rise spread over a million seconds: the clock keeps running here, yet the
        // note stays on its check point for the few frames a case takes.
        note->endValue = note->position.y + 1;
        note->duration = 1e6f;
        return note;
    }
    static void key(Uint32 type, SDL_Scancode scancode, Uint32 timestamp) {
        SDL_Event event{};
        event.key.type = type;
        event.key.timestamp = timestamp;
        event.key.keysym.scancode = scancode;
        // SDL_PushEvent would overwrite the timestamp with the current time, while adding through
        // SDL_PeepEvents keeps the one given, which the two taps need to share. It returns the
        // number of events added, hence 1.
        ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 1)
            << SDL_GetError();
    }
};

TEST_F(SameInstant, TwoDecidingTapsBothPassInEitherOrder) {
    const std::vector<SDL_Scancode> orders[] = {{SDL_SCANCODE_A, SDL_SCANCODE_LEFT},
                                                {SDL_SCANCODE_LEFT, SDL_SCANCODE_A}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order.front() == SDL_SCANCODE_A ? "player one's key first" : "player two's key first");
        // One short of player one's win. With a maximum of 10, player one's tap alone would make
        // 10 and end the round, but both taps give 9 + 1 - 1 = 9. The order with player one first
        // is the one that fails if the balance is read between the taps.
        game().NotesPass(maxBalance() - 1);
        const platform::Ref<NoteLumbra2p> one = placeLeft(true);
        const platform::Ref<NoteLumbra2p> two = placeLeft(false);
        // Lets the new notes take their places before the taps look for them.
        step();
        const Uint32 now = SDL_GetTicks();
        for (SDL_Scancode scancode : order) key(SDL_KEYDOWN, scancode, now);
        // A single frame has to take both key events from the queue.
        step();
        EXPECT_FALSE(one) << "player one's note passed";
        EXPECT_FALSE(two) << "player two's note passed";
        EXPECT_EQ(game().notesPass, maxBalance() - 1) << "the two passes cancel out";
        EXPECT_EQ(game().gameState, State::PLAYING) << "no winner";
        // Releases both keys, so that the next order's key downs are fresh presses.
        for (SDL_Scancode scancode : order) key(SDL_KEYUP, scancode, now);
        step();
    }
}

}  // namespace
