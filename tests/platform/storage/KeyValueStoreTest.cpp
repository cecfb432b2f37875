#include "platform/storage/KeyValueStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TemporaryDirectory.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/storage/DataDirectory.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Binary mode keeps the bytes as they are, which the comparison of damaged files needs. A file
// that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& file, const std::string& content) {
    // The temporary stream replaces old content and is closed at the end of the statement, so the
    // file is complete when the function returns.
    std::ofstream(file, std::ios::binary) << content;
}

// Each test gets its own directory and sees the log lines written meanwhile.
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::quiet(true);
        // The listener is global and captures this fixture, so TearDown must remove it before the
        // fixture is destroyed.
        Log::listener([this](LogLevel, std::string_view text) { logLines_.emplace_back(text); });
    }
    void TearDown() override {
        Log::listener({});
        Log::quiet(false);
    }

    std::filesystem::path File() const { return temporary_.path() / "prefs.sqlite"; }

    test::TemporaryDirectory temporary_;
    std::vector<std::string> logLines_;
};

// Covers the edges of both types: an empty key, a key beyond ASCII, both ends of the int range and
// a zero byte inside a key. The explicit length 10 keeps the text after the zero byte. If a key
// were cut there, it would collide with "nul", written later, and read back as 8 and not 9.
const struct {
    std::string key;
    int value;
} kEntries[] = {
    {"Song_7", 1},
    {"", 5},
    {"Song_🎵", -3},
    {"lowest", INT_MIN},
    {"highest", INT_MAX},
    {"zero", 0},
    {std::string("nul\0inside", 10), 9},
    {std::string("nul"), 8},
};

TEST_F(KeyValueStoreTest, ValuesSurviveClosingAndReopening) {
    {
        KeyValueStore store = KeyValueStore::Open(File());
        // The placeholder differs from the final value in each entry: zero is first stored as 1,
        // the others as 0. An ignored second write would therefore show up.
        for (const auto& e : kEntries) store.SetInt(e.key, e.value == 0 ? 1 : 0);
        // The last write of a key wins.
        for (const auto& e : kEntries) store.SetInt(e.key, e.value);
    }
    const KeyValueStore store = KeyValueStore::Open(File());
    for (const auto& e : kEntries) {
        SCOPED_TRACE(e.key);
        EXPECT_TRUE(store.HasKey(e.key));
        // The default 42 is not among the stored values, so a lost key cannot pass for a stored
        // one, not even for the entry that holds 0.
        EXPECT_EQ(store.GetInt(e.key, 42), e.value);
    }
    EXPECT_TRUE(logLines_.empty());
}

TEST_F(KeyValueStoreTest, MissingKeysGiveTheDefault) {
    KeyValueStore store = KeyValueStore::Open(File());
    store.SetInt("Song_1", 1);
    EXPECT_FALSE(store.HasKey("Song_2"));
    EXPECT_EQ(store.GetInt("Song_2"), 0);
    EXPECT_EQ(store.GetInt("Song_2", -7), -7);
    // Keys are compared exactly.
    EXPECT_FALSE(store.HasKey("song_1"));
    EXPECT_FALSE(store.HasKey("Song_1 "));
}

// A default string_view has no pointer at all, which must not reach the database as NULL.
TEST_F(KeyValueStoreTest, AViewWithoutTextIsTheEmptyKey) {
    KeyValueStore store = KeyValueStore::Open(File());
    store.SetInt(std::string_view(), 4);
    EXPECT_EQ(store.GetInt(""), 4);
    EXPECT_TRUE(store.HasKey(std::string_view()));
    store.DeleteKey(std::string_view());
    EXPECT_FALSE(store.HasKey(""));
}

TEST_F(KeyValueStoreTest, DeletedKeysStayDeleted) {
    {
        KeyValueStore store = KeyValueStore::Open(File());
        store.SetInt("kept", 1);
        store.SetInt("gone", 2);
        store.DeleteKey("gone");
        // Deleting a key that does not exist is allowed and changes nothing.
        store.DeleteKey("never there");
        EXPECT_FALSE(store.HasKey("gone"));
        EXPECT_EQ(store.GetInt("gone", -1), -1);
    }
    KeyValueStore store = KeyValueStore::Open(File());
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("kept"), 1);
    // A deleted key can be written again like a new one.
    store.SetInt("gone", 3);
    EXPECT_EQ(store.GetInt("gone"), 3);
}

// Another connection sees a write as soon as SetInt returns: it is committed, not held in an
// open transaction of the store.
TEST_F(KeyValueStoreTest, EveryWriteIsCommittedWhenItReturns) {
    KeyValueStore store = KeyValueStore::Open(File());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(File().c_str(), &other, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Reads one value through the second connection and returns -1 when there is no row. The test
    // never stores -1, so the result is unambiguous.
    auto readOther = [other](const char* key) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(other, "SELECT value FROM kv WHERE key = ?1", -1, &statement, nullptr),
                  SQLITE_OK);
        sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
        const int result = sqlite3_step(statement);
        const int value = result == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        // Finalizing ends the read. A statement left open on its row would keep this connection's
        // read transaction going, which could block the store's next write or hide it from later
        // reads.
        sqlite3_finalize(statement);
        return value;
    };
    store.SetInt("Song_3", 1);
    EXPECT_EQ(readOther("Song_3"), 1);
    // A read of the store holds no lock that would keep the other connection out.
    EXPECT_EQ(store.GetInt("Song_3"), 1);
    store.SetInt("Song_3", 2);
    EXPECT_EQ(readOther("Song_3"), 2);
    store.DeleteKey("Song_3");
    EXPECT_EQ(readOther("Song_3"), -1);
    sqlite3_close(other);
}

TEST_F(KeyValueStoreTest, WritesGoIntoTheTrace) {
    std::vector<nlohmann::ordered_json> lines;
    Trace::sink([&lines](const nlohmann::ordered_json& line) { lines.push_back(line); });
    KeyValueStore store = KeyValueStore::Open(File());
    store.SetInt("Song_7", 1);
    // Reads are not traced: the exact list below has no line for this call or the next.
    store.GetInt("Song_7");
    store.HasKey("Song_7");
    store.DeleteKey("Song_7");
    // The sink holds a reference to the local vector, so it must be removed before the vector goes
    // away.
    Trace::sink({});
    // The order of fields matters as well, because ordered_json compares objects as sequences.
    EXPECT_THAT(
        lines,
        ElementsAre(nlohmann::ordered_json{{"ev", "kv"}, {"op", "set"}, {"key", "Song_7"}, {"value", 1}},
                    nlohmann::ordered_json{{"ev", "kv"}, {"op", "delete"}, {"key", "Song_7"}}));
}

// A store whose header is intact but whose pages were overwritten.
std::string DamagedStore(const std::filesystem::path& scratch) {
    {
        KeyValueStore store = KeyValueStore::Open(scratch);
        // The rows have to push the file past 4096 bytes, or the loop below would overwrite
        // nothing.
        for (int i = 0; i < 200; ++i) store.SetInt("key " + std::to_string(i), i);
    }
    std::string bytes = ReadFile(scratch);
    // The pattern is the same on each run: the low byte of i * 37, so offset 4096 gets 0 and
    // offset 4097 gets 37. The first 4096 bytes stay as written.
    for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37);
    return bytes;
}

// Every damaged store is kept for recovery under a number of its own: the one of an earlier run
// first, then each in turn; when all five names are taken the second oldest goes, and the line
// says so, so that the first and the latest are never lost.
TEST_F(KeyValueStoreTest, AnUnreadableFileIsMovedAsideAndANewStoreStarted) {
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"garbage bytes", std::string(5000, '\x9c')},
        {"a text file", "Song_7=1\n"},
        {"a truncated header", std::string("SQLite format 3\0", 16)},
        {"damaged pages", DamagedStore(temporary_.path() / "scratch.sqlite")},
        {"garbage again", std::string(300, '\x01')},
    };
    const std::string first = File().string() + ".corrupt";
    WriteFile(first, "older");
    std::vector<std::string> kept{"older"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logLines_.clear();
        WriteFile(File(), c.content);
        {
            KeyValueStore store = KeyValueStore::Open(File());
            EXPECT_FALSE(store.HasKey("key 1"));
            store.SetInt("Song_7", 1);
        }
        const bool full = kept.size() == 5;
        if (full) kept.erase(kept.begin() + 1);
        kept.push_back(c.content);
        const std::string copy = first + (kept.size() == 1 ? "" : "." + std::to_string(kept.size()));
        ASSERT_EQ(logLines_.size(), 1u);
        EXPECT_THAT(logLines_[0], HasSubstr("moved to " + copy + ","));
        if (full) {
            EXPECT_THAT(logLines_[0], HasSubstr("the copy kept as " + first + ".2 before was dropped"));
        }
        EXPECT_EQ(logLines_[0].find('\n'), std::string::npos) << logLines_[0];
        for (std::size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(ReadFile(first + (i == 0 ? "" : "." + std::to_string(i + 1))), kept[i]) << i;
        EXPECT_EQ(KeyValueStore::Open(File()).GetInt("Song_7"), 1);
        EXPECT_EQ(logLines_.size(), 1u);
    }
}

// The store holds what the player unlocked: it is theirs alone, and a link planted in its place
// is refused rather than followed, so the file it points to keeps its bytes.
TEST_F(KeyValueStoreTest, AStoreIsThePlayersAloneAndALinkInItsPlaceIsRefused) {
    KeyValueStore::Open(File()).SetInt("Song_3", 1);
    struct stat status {};
    ASSERT_EQ(::stat(File().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    const auto elsewhere = temporary_.path() / "elsewhere.txt";
    WriteFile(elsewhere, "not the game's");
    const auto linked = temporary_.path() / "linked";
    std::filesystem::create_directory(linked);
    std::filesystem::create_symlink(elsewhere, linked / "prefs.sqlite");
    try {
        KeyValueStore::Open(linked / "prefs.sqlite").SetInt("Song_3", 1);
        FAIL() << "opened through the link";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr((linked / "prefs.sqlite").string() + " is a symbolic link"));
    }
    EXPECT_EQ(ReadFile(elsewhere), "not the game's");
    EXPECT_TRUE(logLines_.empty());
}

// Another program holding the store for longer than the store waits: opening it says so
// plainly, and its file is not taken for a damaged one.
TEST_F(KeyValueStoreTest, AStoreHeldByAnotherProgramIsSaidToBeHeld) {
    KeyValueStore::Open(File()).SetInt("Song_3", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    try {
        KeyValueStore::Open(File());
        ADD_FAILURE() << "opened while held";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  File().string() + " is held by another program, still after 2 seconds (database is locked)");
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".corrupt"));
    EXPECT_EQ(KeyValueStore::Open(File()).GetInt("Song_3"), 1);
}

TEST_F(KeyValueStoreTest, AFileThatCannotBeOpenedIsNamedAndLeftAlone) {
    const auto file = temporary_.path() / "missing" / "prefs.sqlite";
    try {
        KeyValueStore::Open(file);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr(file.string()));
    }
    // A file that cannot be opened at all is not treated as damaged: the error goes to the caller
    // and nothing is moved aside.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt"));
}

TEST_F(KeyValueStoreTest, StoresCanBeUsedFromSeveralThreads) {
    KeyValueStore store = KeyValueStore::Open(File());
    constexpr int kThreads = 4, kKeys = 10;
    std::vector<std::thread> threads;
    // Each thread writes its own keys, so its immediate read-back has one right answer. Thread 2
    // with k = 3 stores 203 under "2/3".
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&store, t] {
            for (int k = 0; k < kKeys; ++k) {
                const std::string key = std::to_string(t) + "/" + std::to_string(k);
                store.SetInt(key, t * 100 + k);
                EXPECT_EQ(store.GetInt(key), t * 100 + k);
            }
        });
    for (auto& thread : threads) thread.join();
    // Checked again after joining, to catch a write that another thread's work has undone.
    for (int t = 0; t < kThreads; ++t)
        for (int k = 0; k < kKeys; ++k)
            EXPECT_EQ(store.GetInt(std::to_string(t) + "/" + std::to_string(k)), t * 100 + k);
}

// The only test that touches the process-wide store, which stays open until the process ends.
TEST_F(KeyValueStoreTest, TheMainStoreLivesInTheDataDirectory) {
    // Set before the first call of main(), so that the store is opened below this test's
    // directory.
    DataDirectory::path(temporary_.path() / "data");
    KeyValueStore& store = KeyValueStore::main();
    EXPECT_EQ(&store, &KeyValueStore::main());
    EXPECT_EQ(store.path(), temporary_.path() / "data" / "prefs.sqlite");
    store.SetInt("Song_9", 1);
    // A second connection reads the value while the main store is still open, which works because
    // the write is already committed.
    EXPECT_EQ(KeyValueStore::Open(temporary_.path() / "data" / "prefs.sqlite").GetInt("Song_9"), 1);
    DataDirectory::path({});
}

}  // namespace
}  // namespace platform
