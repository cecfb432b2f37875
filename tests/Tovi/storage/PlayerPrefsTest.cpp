#include "Tovi/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "StoreFixture.h"
#include "Tovi/storage/File.h"
#include "Tovi/storage/KeyValuePairCodec.h"

namespace tovitest {
namespace {

using Tovi::PlayerPrefs;

// The exact text of an emptied record, so it fixes the order of the stores, the order of Keys and
// Values within each, and the absence of spaces. Adding or moving a store changes this text.
const char* const kEmptyPrefs =
    R"({"Int":{"Keys":[],"Values":[]},"String":{"Keys":[],"Values":[]},"Float":{"Keys":[],"Values":[]},)"
    R"("Bool":{"Keys":[],"Values":[]},"Quaternion":{"Keys":[],"Values":[]},"Vector2":{"Keys":[],"Values":[]},)"
    R"("Vector3":{"Keys":[],"Values":[]},"Sprite":{"Keys":[],"Values":[]},"Color":{"Keys":[],"Values":[]},)"
    R"("Color32":{"Keys":[],"Values":[]}})";

// The preference record is one object for the whole process, so the suite shares one engine
// and one data directory, and each test starts from an emptied record.
class PlayerPrefsTest : public ::testing::Test {
protected:
    // The engine is made last, once the data directory exists and the settings point at it;
    // teardown runs in the opposite order.
    static void SetUpTestSuite() {
        directory_ = std::make_unique<TemporaryDirectory>();
        setting_ = std::make_unique<StoreSetting>(directory_->path());
        engine_ = std::make_unique<platform::Engine>();
    }
    static void TearDownTestSuite() {
        engine_.reset();
        setting_.reset();
        directory_.reset();
    }
    // DeleteAll leaves the quaternion store alone, so without the separate Clear a "turn" entry
    // from one test would show up in the next test's file. The log is cleared last to drop
    // anything the emptying itself wrote.
    void SetUp() override {
        platform::Resources::contentDirectory(LUMBRA_TEST_DATA_DIR "/tovi");
        PlayerPrefs::DeleteAll();
        prefs().Quaternion.Clear();
        log_.clear();
    }

    static PlayerPrefs& prefs() { return PlayerPrefs::instance(); }
    // Shows what was last saved, not the record in memory, so a test sends the quit before it
    // looks here.
    static std::string file() { return ReadBytes(prefs().path()); }

    LogCapture log_;
    static inline std::unique_ptr<TemporaryDirectory> directory_;
    static inline std::unique_ptr<StoreSetting> setting_;
    static inline std::unique_ptr<platform::Engine> engine_;
};

TEST_F(PlayerPrefsTest, AFreshRecordIsTenEmptyStoresInOrder) {
    EXPECT_EQ(prefs().path(), (directory_->path() / "(Tovi.PlayerPrefs).ea").string());
    engine_->SendApplicationQuit();
    EXPECT_EQ(file(), kEmptyPrefs);
}

// The first call stores 5 under the key, so the second finds it and ignores its own default of 7.
// Reading is therefore a change to the record, and one that is logged.
TEST_F(PlayerPrefsTest, GetOfAMissingKeyAddsItWithTheDefaultOnce) {
    EXPECT_EQ(PlayerPrefs::GetInt("lives", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("lives", 7), 5);
    EXPECT_EQ(prefs().Int.Keys, std::vector<std::string>{"lives"});
    EXPECT_EQ(log_.texts(), std::vector<std::string>{"[PlayerPrefs]Created key [lives]"});
}

// The second SetInt replaces 12 with 13 in place and logs nothing. The full comparison of the log
// also shows that reading keys that exist adds no line.
TEST_F(PlayerPrefsTest, SetAddsAMissingKeyAndLogsItOnce) {
    PlayerPrefs::SetInt("score", 12);
    PlayerPrefs::SetInt("score", 13);
    PlayerPrefs::SetFloat("speed", 1.5f);
    PlayerPrefs::SetBool("muted", true);
    PlayerPrefs::SetString("name", "Ada");
    EXPECT_EQ(PlayerPrefs::GetInt("score", 0), 13);
    EXPECT_EQ(PlayerPrefs::GetFloat("speed", 0), 1.5f);
    EXPECT_TRUE(PlayerPrefs::GetBool("muted", false));
    EXPECT_EQ(PlayerPrefs::GetString("name", "?"), "Ada");
    EXPECT_EQ(log_.texts(), (std::vector<std::string>{
                                "[PlayerPrefs]Created key [score]", "[PlayerPrefs]Created key [speed]",
                                "[PlayerPrefs]Created key [muted]", "[PlayerPrefs]Created key [name]"}));
}

// Keys are unique only within a store: the int 3 and the float 0.5 live side by side under
// "volume", and one DeleteKey call takes both.
TEST_F(PlayerPrefsTest, OneKeyInTwoStoresIsTwoEntriesThatDeleteKeyRemovesBoth) {
    PlayerPrefs::SetInt("volume", 3);
    PlayerPrefs::SetFloat("volume", 0.5f);
    EXPECT_TRUE(PlayerPrefs::HasKey("volume"));
    PlayerPrefs::DeleteKey("volume");
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    EXPECT_TRUE(prefs().Int.Keys.empty());
    EXPECT_TRUE(prefs().Float.Keys.empty());
}

// A quaternion entry is invisible to HasKey and survives both DeleteKey and DeleteAll, so it still
// reaches the file. Color32, the last store in the record, is the contrast: its key is found and
// deleted.
TEST_F(PlayerPrefsTest, TheQuaternionStoreIsLeftOutOfKeyTestsAndDeletes) {
    prefs().Color32.InitKey("tint", {1, 2, 3, 4});
    prefs().Quaternion.InitKey("turn", {0, 0, 0.5f, 1});
    EXPECT_TRUE(PlayerPrefs::HasKey("tint"));
    EXPECT_FALSE(PlayerPrefs::HasKey("turn"));
    PlayerPrefs::DeleteKey("tint");
    PlayerPrefs::DeleteKey("turn");
    EXPECT_FALSE(PlayerPrefs::HasKey("tint"));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::DeleteAll();
    engine_->SendApplicationQuit();
    // Starts from the empty text and swaps in only the quaternion part, so any entry left in
    // another store, such as the int "a", fails the comparison.
    std::string expected = kEmptyPrefs;
    const std::string emptyQuaternions = R"("Quaternion":{"Keys":[],"Values":[]})";
    expected.replace(expected.find(emptyQuaternions), emptyQuaternions.size(),
                     R"("Quaternion":{"Keys":["turn"],"Values":[{"x":0.0,"y":0.0,"z":0.5,"w":1.0}]})");
    EXPECT_EQ(file(), expected);
}

// Floats are compared exactly, so 1.0f / 3 must be written with enough digits to read back as the
// same float. NaN is the exception: it equals nothing, itself included, and needs isnan.
TEST_F(PlayerPrefsTest, ValuesComeBackFromTheFileAsTheyWere) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    PlayerPrefs::SetFloat("third", 1.0f / 3);
    PlayerPrefs::SetFloat("nan", nan);
    PlayerPrefs::SetFloat("low", -std::numeric_limits<float>::infinity());
    PlayerPrefs::SetString("text", "line\nbreak \"quoted\" \xc3\xa9");
    prefs().Vector2.InitKey("at", {1.25f, -2});
    prefs().Vector3.InitKey("pos", {1, 2, 3});
    prefs().Color.InitKey("sky", {0.1f, 0.2f, 0.3f, 0.4f});
    prefs().Color32.InitKey("tint", {0, 128, 255, 7});
    engine_->SendApplicationQuit();

    // A second open of the path reads the file into a new record.
    const auto stored = Tovi::File::Open<PlayerPrefs>("");
    // If Open returned the shared record, the checks below would compare memory with itself and
    // prove nothing about the file.
    ASSERT_NE(stored.get(), &prefs());
    // The const indexer throws for a missing key, so an entry lost on the way through the file
    // fails the test.
    EXPECT_EQ(std::as_const(stored->Float)["third"], 1.0f / 3);
    EXPECT_TRUE(std::isnan(std::as_const(stored->Float)["nan"]));
    EXPECT_EQ(std::as_const(stored->Float)["low"], -std::numeric_limits<float>::infinity());
    EXPECT_EQ(std::as_const(stored->String)["text"], "line\nbreak \"quoted\" \xc3\xa9");
    EXPECT_EQ(std::as_const(stored->Vector2)["at"], (platform::Vec2{1.25f, -2}));
    EXPECT_EQ(std::as_const(stored->Vector3)["pos"], (platform::Vec3{1, 2, 3}));
    EXPECT_EQ(std::as_const(stored->Color)["sky"], (platform::Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(std::as_const(stored->Color32)["tint"], (platform::Color32{0, 128, 255, 7}));
    EXPECT_NE(file().find(R"("Color32":{"Keys":["tint"],"Values":[{"r":0,"g":128,"b":255,"a":7}]})"),
              std::string::npos);
    EXPECT_TRUE(log_.errors().empty());
}

// JSON has no infinity: a vector holding one must not turn the file into one that cannot be read
// back, which would set every preference aside.
TEST_F(PlayerPrefsTest, InfiniteAndNanVectorValuesComeBack) {
    const float inf = std::numeric_limits<float>::infinity();
    prefs().Vector3.InitKey("far", {inf, -inf, std::numeric_limits<float>::quiet_NaN()});
    // An ordinary value in another store shows that the whole record was read, not just the
    // vector.
    PlayerPrefs::SetInt("kept", 7);
    engine_->SendApplicationQuit();

    const auto stored = Tovi::File::Open<PlayerPrefs>("");
    const platform::Vec3 far = std::as_const(stored->Vector3)["far"];
    EXPECT_EQ(far.x, inf);
    EXPECT_EQ(far.y, -inf);
    EXPECT_TRUE(std::isnan(far.z));
    EXPECT_EQ(std::as_const(stored->Int)["kept"], 7);
    // The values JSON cannot hold as numbers are written as strings in the number's place.
    EXPECT_NE(file().find(R"({"x":"Infinity","y":"-Infinity","z":"NaN"})"), std::string::npos);
    EXPECT_TRUE(log_.errors().empty());
}

// The lists are filled by hand because a key stored twice can only be set up this way here.
// Assigning through "a" turns 1, 2, 3 into 9, 2, 9, while assigning to the missing "c" is dropped
// without adding a key or throwing.
TEST(PrefsStore, TheIndexerReadsTheFirstEntryAndWritesEveryEntryOfAKey) {
    Tovi::PrefsType::IntPrefs store;
    store.Keys = {"a", "b", "a"};
    store.Values = {1, 2, 3};
    EXPECT_EQ(std::as_const(store)["a"], 1);
    EXPECT_THROW(std::as_const(store)["c"], std::out_of_range);
    store["a"] = 9;
    store["c"] = 4;
    EXPECT_EQ(store.Values, (std::vector<int>{9, 2, 9}));
    EXPECT_EQ(store.Keys.size(), 3u);

    // Tests and deletes look from the last entry.
    store.Values = {1, 2, 3};
    // Removes one entry only, the later "a" with its value 3. The first "a" remains, so HasKey
    // still finds it, and deleting the absent "c" changes nothing.
    store.Delete("a");
    EXPECT_EQ(store.Keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(store.Values, (std::vector<int>{1, 2}));
    EXPECT_TRUE(store.HasKey("a"));
    store.Delete("c");
    EXPECT_EQ(store.Keys.size(), 2u);
}

// Each text is valid JSON, so the error comes from fitting it to the store: two keys for one
// value, channels of 256 and -1 outside 0 to 255, a color given as an array, and Keys given as a
// string.
TEST(PrefsStore, StoredFormsThatDoNotFitAreRefused) {
    const char* const cases[] = {
        R"({"Keys":["a","b"],"Values":[{"r":1,"g":2,"b":3,"a":4}]})",
        R"({"Keys":["a"],"Values":[{"r":256,"g":0,"b":0,"a":0}]})",
        R"({"Keys":["a"],"Values":[{"r":-1,"g":0,"b":0,"a":0}]})",
        R"({"Keys":["a"],"Values":[[1,2,3,4]]})",
        R"({"Keys":"a","Values":[]})",
    };
    for (const char* text : cases) {
        Tovi::PrefsType::Color32Prefs store;
        EXPECT_THROW(platform::reflect::FromJson(nlohmann::json::parse(text), store),
                     platform::reflect::FieldError)
            << text;
    }
}

}  // namespace
}  // namespace tovitest
