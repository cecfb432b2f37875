/*
 * Checks how song entries choose between Play and the video button, what pressing each does, and
 * how an unlock reaches the key-value store. The store outlasts a single test, so the fresh
 * fixture sets its keys before the base SetUp and removes stored ones afterwards. The last case
 * leaves the entries aside and drives SongUnlocks and FileDelegate directly, while a second SQLite
 * connection blocks writes.
 */
#include <sqlite3.h>

#include "../round/RoundFixture.h"
#include "Tovi/storage/FileDelegate.h"
#include "game/flow/SongItem.h"
#include "game/flow/SongUnlocks.h"
#include "platform/storage/KeyValueStore.h"

namespace {

class SongList : public RoundFixture {
protected:
    SongItem& entry(const char* name) {
        return *engine.Find(std::string("UI/HomeScreen/") + name)->GetComponent<SongItem>();
    }
    // Both halves matter: an entry showing both buttons, or neither, does not count as playable.
    bool playShown(SongItem& item) {
        return item.Play->gameObject().activeSelf() && !item.AdsToPlay->gameObject().activeSelf();
    }
};

// Unlocks from earlier runs of the same machine must not leak into these cases.
class SongListFresh : public SongList {
protected:
    // The keys are in place before the base SetUp runs, so anything it builds from the store sees
    // these values.
    void SetUp() override {
        for (const char* key : {"Song_test-free", "Song_test-locked"})
            platform::KeyValueStore::main().DeleteKey(key);
        // 2 instead of the 1 that an unlock writes, to tell a check for nonzero from a check for
        // exactly 1.
        platform::KeyValueStore::main().SetInt("Song_test-paid", 2);
        SongList::SetUp();
    }
    void TearDown() override {
        for (const char* key : {"Song_test-locked", "Song_test-paid"})
            platform::KeyValueStore::main().DeleteKey(key);
        SongList::TearDown();
    }
};

TEST_F(SongListFresh, EntriesShowTheButtonThatFitsTheirLock) {
    EXPECT_TRUE(playShown(entry("Free")));
    EXPECT_FALSE(playShown(entry("Locked")));
    EXPECT_TRUE(playShown(entry("Paid"))) << "any stored value but 0 counts as unlocked";
    EXPECT_EQ(entry("Free").ID->text(), "test-free");
    EXPECT_EQ(entry("Free").Name->text(), "Free song");
}

TEST_F(SongListFresh, PlayHandsTheClipsOverAndOpensTapToPlay) {
    SongItem& free = entry("Free");
    platform::Pointer::Click(free.Play->gameObject());
    EXPECT_TRUE(ui().inGameScreen->activeSelf());
    EXPECT_TRUE(ui().tapToPlayPanel->activeSelf());
    EXPECT_EQ(game().instAudioSource->clip()->name(), "left");
    EXPECT_EQ(game().voiceAudioSource->clip()->name(), "button");
    EXPECT_TRUE(game().isNewClip);
}

TEST_F(SongListFresh, LockedEntryWithoutAReadyVideoChangesNothing) {
    std::vector<std::string> lines;
    platform::Log::listener([&](platform::LogLevel, std::string_view text) { lines.emplace_back(text); });
    platform::Pointer::Click(entry("Locked").AdsToPlay->gameObject());
    // The listener holds a reference to the local vector, so it is replaced before the vector goes
    // away.
    platform::Log::listener({});
    EXPECT_EQ(lines, (std::vector<std::string>{"Force show ads!!!!", "===> NO ADS AVAILABLE!"}));
    EXPECT_FALSE(playShown(entry("Locked")));
    EXPECT_TRUE(ui().homeScreen->activeSelf());
    EXPECT_EQ(platform::KeyValueStore::main().GetInt("Song_test-locked", 0), 0);
}

TEST_F(SongListFresh, CompletedVideoUnlocksForGoodAndStartsTheSong) {
    SongItem& locked = entry("Locked");
    // Calls the success handler directly, so the case needs no video to be ready.
    locked.ViewAdsSuccess();
    EXPECT_EQ(platform::KeyValueStore::main().GetInt("Song_test-locked", 0), 1);
    EXPECT_TRUE(playShown(locked));
    EXPECT_TRUE(ui().tapToPlayPanel->activeSelf());
    EXPECT_EQ(game().instAudioSource->clip()->name(), "left");
}

}  // namespace

namespace {

// Another connection holds the store's write lock, as a locked database does, until the test
// lets it go: the unlock counts at once, is said once, and the save of the application's
// pause writes it.
TEST_F(SongList, AnUnlockThatCannotBeWrittenIsWrittenAtTheNextSave) {
    platform::KeyValueStore& store = platform::KeyValueStore::main();
    store.DeleteKey("Song_test-retry");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(store.path().c_str(), &holder), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // write; GetInt can still read meanwhile.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(SongUnlocks::Unlock("test-retry"));
    EXPECT_TRUE(SongUnlocks::IsUnlocked("test-retry"));
    EXPECT_TRUE(SongUnlocks::FirstUnsaved());
    EXPECT_FALSE(SongUnlocks::FirstUnsaved()) << "said once";
    Tovi::FileDelegate::instance().OnApplicationPause(true);
    EXPECT_EQ(store.GetInt("Song_test-retry", 0), 0) << "still locked: written again later";
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    Tovi::FileDelegate::instance().OnApplicationPause(false);
    EXPECT_EQ(store.GetInt("Song_test-retry", 0), 0) << "coming back is no save";
    // The lock is gone now, so this pause is the first save that can succeed, and the value goes
    // from 0 to 1.
    Tovi::FileDelegate::instance().OnApplicationPause(true);
    EXPECT_EQ(store.GetInt("Song_test-retry", 0), 1);
    store.DeleteKey("Song_test-retry");
}

}  // namespace
