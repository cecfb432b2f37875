/*
 * Checks how the two-player song list shows a locked song, unlocks it, and hands a chosen song to
 * the round. The cases share one stored record, which the fixtures prepare before the scene loads,
 * because the entries take their locked or playable look from it. From there a click or a
 * completed video leads to the tap-to-play panel, with the song's clips set on the controller's
 * audio sources.
 */
#include "Round2pFixture.h"
#include "game/flow/SongItem2p.h"
#include "game/flow/SongUnlocks.h"
#include "platform/storage/KeyValueStore.h"

namespace {

class DuetSongList : public Round2pFixture {
protected:
    // Unlocks from earlier runs of the same machine must not leak into these cases.
    void SetUp() override {
        // This has to come before the base SetUp loads the scene: a record still present then
        // would make the Locked entry start out playable.
        platform::KeyValueStore::main().DeleteKey("Song_duet-locked");
        Round2pFixture::SetUp();
    }
    void TearDown() override {
        platform::KeyValueStore::main().DeleteKey("Song_duet-locked");
        Round2pFixture::TearDown();
    }
    SongItem2p& entry(const char* name) {
        return *engine.Find(std::string("UI/HomeScreen/") + name)->GetComponent<SongItem2p>();
    }
    // Both halves matter: a playable entry shows its play button and hides the one that offers a
    // video.
    bool playShown(SongItem2p& item) {
        return item.Play->gameObject().activeSelf() && !item.AdsToPlay->gameObject().activeSelf();
    }
};

TEST_F(DuetSongList, PlayHandsTheClipsToTheTwoPlayerRound) {
    EXPECT_FALSE(playShown(entry("Locked")));
    click("UI/HomeScreen/Free/Play");
    EXPECT_TRUE(ui().inGameScreen->activeSelf());
    EXPECT_TRUE(ui().tapToPlayPanel->activeSelf());
    EXPECT_EQ(game().instAudioSource->clip()->name(), "left");
    EXPECT_EQ(game().voiceAudioSource->clip()->name(), "button");
    EXPECT_TRUE(game().isNewClip);
}

TEST_F(DuetSongList, CompletedVideoUnlocksTheSongForBothListsAndStartsIt) {
    SongItem2p& locked = entry("Locked");
    // Calls the success handler directly, so the case needs no ad network or video.
    locked.ViewAdsSuccess();
    EXPECT_TRUE(SongUnlocks::IsUnlocked("duet-locked")) << "the single-player list reads the same record";
    EXPECT_EQ(platform::KeyValueStore::main().GetInt("Song_duet-locked", 0), 1);
    EXPECT_TRUE(playShown(locked));
    EXPECT_TRUE(ui().tapToPlayPanel->activeSelf());
    EXPECT_EQ(game().instAudioSource->clip()->name(), "left");
}

class DuetSongListUnlockedElsewhere : public DuetSongList {
protected:
    void SetUp() override {
        platform::KeyValueStore::main().DeleteKey("Song_duet-locked");
        SongUnlocks::Unlock("duet-locked");  // as the single-player list stores a watched video
        // Goes straight to Round2pFixture::SetUp, because DuetSongList::SetUp would delete the
        // record stored just above.
        Round2pFixture::SetUp();
    }
};

TEST_F(DuetSongListUnlockedElsewhere, SongUnlockedInTheSinglePlayerListPlaysHereToo) {
    EXPECT_TRUE(playShown(entry("Locked")));
    click("UI/HomeScreen/Locked/Play");
    EXPECT_TRUE(ui().tapToPlayPanel->activeSelf());
}

}  // namespace
