// Launch to play and back, fifty times over: nothing of an earlier scene may stay behind but
// what is marked to survive scene loads.
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "Tovi/Audio/Audio.h"

namespace {

// The address sanitizer holds freed memory back for a while, so only other builds can tell.
#ifdef __SANITIZE_ADDRESS__
constexpr bool residentMemoryTells = false;
#else
constexpr bool residentMemoryTells = true;
#endif

long residentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

struct Left {
    size_t objects;   // live in the scene shown
    size_t surviving; // in the trees of the survivors
    size_t held;      // all the engine holds, templates included
    size_t routines;
    int listeners;    // of the audio switches
    std::vector<std::string> survivors;  // sorted
    bool operator==(const Left&) const = default;
};

class RoundTrip : public FlowFixture {
protected:
    Left left() {
        std::vector<std::string> names;
        size_t surviving = 0;
        for (platform::GameObject* root : engine.scenes().persistentScene().roots()) {
            names.push_back(root->name());
            root->ForEachInTree([&](platform::GameObject&) { ++surviving; });
        }
        std::sort(names.begin(), names.end());
        return {engine.AllObjects(true).size() - surviving, surviving, engine.objectCount(),
                engine.routines().count(),
                Tovi::Audio::onSoundStateChanged.count() + Tovi::Audio::onMusicStateChanged.count(), names};
    }
    void home() {
        ASSERT_TRUE(runUntilScene("MHome"));
        run(0.3);
    }
    // Picks the first song, taps to play and taps nothing: the fourth miss loses the run.
    void loseARound() {
        click("PlayOnePlayer");
        ASSERT_TRUE(runUntilScene("Round"));
        run(1.3);
        click("SongList/01/Play");
        run(0.2);
        click("TapToPlayPanel");
        ASSERT_TRUE(runUntilShown("EndGameScreen/HomeButton", 20));
        run(0.5);
        click("EndGameScreen/HomeButton");
    }
    void visitTwoPlayers() {
        click("PlayTwoPlayers");
        ASSERT_TRUE(runUntilScene("Round2p"));
        run(1.3);
        click("HomeScreen/HomeButton");
    }
};

TEST_F(RoundTrip, FiftyRoundsAndVisitsLeaveNothingBehindButTheSurvivors) {
    Open("Boot", false);
    run(2.2);
    click("AcceptPolicyBtn");
    home();
    const Left first = left();
    EXPECT_EQ(first.survivors, (std::vector<std::string>{"----------FileDelegate----------", "AdMob", "Audio",
                                                         "BACKGROUND MUSIC", "Loader", "OrbisAds",
                                                         "OrbisBanner", "SOUND EFFECT"}));
    Left warm;
    long warmBytes = 0;
    long errors = 0, roundsShown = 0;
    for (int trip = 1; trip <= 50; ++trip) {
        SCOPED_TRACE("trip " + std::to_string(trip));
        loseARound();
        home();
        visitTwoPlayers();
        home();
        if (trip == 1) {
            // The rounds' note templates stay loaded from their first use on, and the round
            // brings up the object pool's manager, which survives with its pooled effects.
            warm = left();
            EXPECT_EQ(warm.objects, first.objects);
            EXPECT_EQ(warm.listeners, first.listeners);
            EXPECT_EQ(warm.survivors,
                      (std::vector<std::string>{"----------FileDelegate----------", "AdMob", "Audio",
                                                "BACKGROUND MUSIC", "Loader", "OrbisAds", "OrbisBanner",
                                                "PoolManager", "SOUND EFFECT"}));
        }
        ASSERT_EQ(left(), warm);
        // The fixture keeps every trace line: counted and let go, so that they weigh nothing.
        errors += count("log", "level", "error");
        roundsShown += count("scene", "name", "Round");
        trace.clear();
        trace.shrink_to_fit();
        if (trip == 2) warmBytes = residentBytes();
    }
    if (residentMemoryTells) {
        EXPECT_LT(residentBytes() - warmBytes, 8L << 20) << "resident memory grew from the second trip to the last";
    }
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(roundsShown, 50);
}

}  // namespace
