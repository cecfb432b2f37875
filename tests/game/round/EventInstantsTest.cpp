// The shipped round played through SDL's event queue, as a window delivers a player's keys: a
// key is judged where the notes were at the event's own timestamp, less the input offset, and
// the notes are drawn the visual offset further along than they are judged.
#include <SDL.h>

#include "../SceneFixture.h"
#include "game/round/GameControllerLumbra.h"
#include "game/round/NoteLumbra.h"
#include "game/shared/Offsets.h"
#include "game/shared/RoundSteps.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Pointer.h"

namespace {

constexpr double kFrame = 1.0 / 30;
constexpr float kSpeed = 10;  // world units a second

class EventInstants : public SceneFixture {
protected:
    EventInstants() : SceneFixture("event-instants") {}

    void SetUp() override {
        AddInput();
        // The keys' timestamps lie before the frame by SDL's clock, which starts with its events.
        SDL_Delay(100);
        Load(LUMBRA_CONTENT_DIR, "Round", true);
        engine.Step(kFrame);
        platform::Pointer::Click(*engine.Find("UI/HomeScreen/SongList/01/Play"));
        engine.Step(kFrame);
        platform::Pointer::Click(*engine.Find("UI/InGameScreen/TapToPlayPanel"));
        engine.Step(kFrame);
        ASSERT_EQ(game().gameState, GameControllerLumbra::GameState::PLAYING);
    }
    void TearDown() override {
        Offsets::InputMs(0);
        Offsets::VisualMs(0);
        SceneFixture::TearDown();
    }
    GameControllerLumbra& game() { return *GameControllerLumbra::Instance; }

    // A Left note alone on the field, rising at kSpeed, whose centre is `below` world units
    // under the check point at the end of the next frame.
    NoteLumbra& noteBelowAtNextFrame(float below) {
        RoundSteps::ClearChildren(*game().noteParent);
        platform::GameObject& copy = platform::Instantiate(platform::Resources::LoadTemplate("NoteLeft"),
                                                           &game().noteParent->transform());
        auto* note = copy.GetComponent<NoteLumbra>();
        const platform::Vec3 check = game().checkLeft->transform().position();
        const float start = check.y - below - kSpeed * static_cast<float>(kFrame);
        note->position = {check.x, start, 0};
        note->endValue = start + 100 * kSpeed;
        note->duration = 100;
        note->launchTime = engine.clock().time;
        return *note;
    }
    // Key D (player one's Left) went down `age` ms ago by SDL's clock, as its queue holds it.
    static void keyD(Uint32 type, Uint32 age) {
        SDL_Event event{};
        event.key.type = type;
        event.key.timestamp = SDL_GetTicks() - age;
        event.key.keysym.scancode = SDL_SCANCODE_D;
        ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 1)
            << SDL_GetError();
    }
    int grade() { return game().resultCheckLeft->GetInteger("Check"); }
};

// The note's centre is 1.05 units under the check point at the frame's end (Perfect, the centre
// ray inside its 2.4-unit collider) and 1.35 units under it 30 ms before (Good, only the low ray
// meets it): both keys come in the same frame, and their timestamps decide.
TEST_F(EventInstants, AKeyIsJudgedAtItsTimestampLessTheInputOffset) {
    const struct {
        Uint32 age;
        int inputMs;
        int grade;
    } cases[] = {{0, 0, 1}, {30, 0, 2}, {0, 30, 2}, {30, -30, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "key " << c.age << " ms before the frame, input offset " << c.inputMs);
        Offsets::InputMs(c.inputMs);
        const platform::Ref<NoteLumbra> note = &noteBelowAtNextFrame(1.05f);
        keyD(SDL_KEYDOWN, c.age);
        engine.Step(kFrame);
        EXPECT_FALSE(note) << "passed";
        EXPECT_EQ(grade(), c.grade);
        keyD(SDL_KEYUP, 0);
        engine.Step(0.6);
    }
}

TEST_F(EventInstants, NotesAreDrawnTheVisualOffsetAheadOfWhereTheyAreJudged) {
    Offsets::VisualMs(100);
    NoteLumbra& note = noteBelowAtNextFrame(1.05f);
    engine.Step(kFrame);
    const float check = game().checkLeft->transform().position().y;
    EXPECT_NEAR(note.position.y, check - 1.05f, 1e-3);
    EXPECT_NEAR(note.transform().position().y, check - 1.05f + kSpeed * 0.1f, 1e-3);
    keyD(SDL_KEYDOWN, 0);
    engine.Step(kFrame);
    EXPECT_EQ(grade(), 1) << "judged where it is, not where it is drawn";
    keyD(SDL_KEYUP, 0);
}

}  // namespace
