// The shipped week table rewards playing well: players who tap every note with a human's
// timing error (normally spread) lose sooner the sloppier they are, and the autoplay bot passes
// weeks before its first loss. tools/scenes/difficulty.py measures the same over many seeds.
#include <string>

#include "../SceneFixture.h"
#include "CaseName.h"
#include "game/bots/Autoplay.h"
#include "game/round/GameControllerLumbra.h"
#include "platform/runtime/RunOptions.h"

namespace {

struct Player {
    const char* name;
    float timingError;  // < 0: the bot as shipped
    float seconds;      // played for this long, or until the first loss
    bool loses;         // within those seconds
    int weekReached;    // at least, before the first loss
    friend void PrintTo(const Player& c, std::ostream* os) { *os << c.name; }
};

class Difficulty : public SceneFixture, public ::testing::WithParamInterface<Player> {
protected:
    Difficulty() : SceneFixture("difficulty") {}
    void SetUp() override {
        platform::Options options;
        options.autoplay = true;
        platform::RunOptions(options);
        Load(LUMBRA_CONTENT_DIR, "Round", true);
        if (GetParam().timingError >= 0) {
            Autoplay& bot = *engine.Find("Autoplay")->GetComponent<Autoplay>();
            bot.hitRate = 1;
            bot.timingError = GetParam().timingError;
            bot.normalTiming = true;
        }
    }
    void TearDown() override {
        platform::RunOptions(platform::Options{});
        SceneFixture::TearDown();
    }
};

TEST_P(Difficulty, TheFirstLossComesLaterForBetterPlayers) {
    using State = GameControllerLumbra::GameState;
    int week = 0;
    while (engine.clock().time < GetParam().seconds) {
        engine.Step(1.0 / 60);
        const GameControllerLumbra* game = GameControllerLumbra::Instance.get();
        if (!game) continue;
        if (game->gameState == State::GAMEOVER) break;
        if (game->gameState == State::PLAYING) week = game->currentWeek;
    }
    const bool lost = GameControllerLumbra::Instance->gameState == State::GAMEOVER;
    EXPECT_EQ(lost, GetParam().loses) << "after " << engine.clock().time << " s, week " << week << " reached";
    EXPECT_GE(week, GetParam().weekReached) << "after " << engine.clock().time << " s";
}

// Players with a standard deviation of 0.2, 0.1 and 0.05 s of timing error.
INSTANTIATE_TEST_SUITE_P(Players, Difficulty,
                         ::testing::Values(Player{"Sloppy", 0.2f, 120, true, 1},
                                           Player{"Fair", 0.1f, 240, true, 3},
                                           Player{"Good", 0.05f, 150, false, 7},
                                           Player{"AutoplayAsShipped", -1, 300, true, 2}),
                         CaseName{});

}  // namespace
