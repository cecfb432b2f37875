// Record files as a careless or unlucky player leaves them: too large or too deep, from a newer
// build, unreadable, and saves from two writers at once, through the store's own Open and Save.
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "StoreFixture.h"
#include "Tovi/storage/File.h"
#include "Tovi/storage/PlayerPrefs.h"

namespace tovitest {
namespace {

using Tovi::File;

const std::string kSetAside = "Can't deserialize, file format not found.\nAttemping create another file. \n";

class HostileFile : public StoreTest {
protected:
    std::string journalPath() const { return dataPath("(storetest.Journal).ea").string(); }
    void expectSetAside(const std::string& stored, const std::string& why) {
        const std::vector<std::string> errors = log_.errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind(kSetAside + why, 0), 0u) << errors[0].substr(0, 300);
        EXPECT_EQ(ReadBytes(journalPath() + ".bad"), stored);
        EXPECT_EQ(ReadBytes(journalPath()), kDefaultJournal);
    }
};

// Each would read (or take minutes and gigabytes to fail): the record is bounded in size and
// depth and the file is set aside at once.
TEST_F(HostileFile, TooLargeOrTooDeepIsSetAsideAtOnce) {
    const struct {
        const char* what;
        std::string content;
        std::string why;
    } cases[] = {
        {"larger than a record may be", R"({"count":1,"title":")" + std::string(17 << 20, 'x') + R"("})",
         "the file holds " + std::to_string((17 << 20) + 22) + " bytes, more than the 16777216 a record may"},
        {"nested deeper than a record may be",
         R"({"count":2,"later":)" + std::string(1000, '[') + std::string(1000, ']') + "}",
         "the record nests deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(journalPath() + ".bad");
        WriteBytes(journalPath(), c.content);
        log_.clear();
        const auto journal = File::Open<Journal>("");
        EXPECT_EQ(journal->count, 3);
        expectSetAside(c.content, c.why);
    }
}

// A file of a newer build holds members this one does not know, at any depth: the rest reads.
// A whole number beyond its field's range is an error for that field rather than a wrapped value.
TEST_F(HostileFile, UnknownMembersAreSkippedAtEveryDepthAndNumbersOutOfRangeRefused) {
    const std::string path = dataPath("(Tovi.PlayerPrefs)newer.ea").string();
    WriteBytes(path, R"({"Int":{"Keys":["lives"],"Values":[3],"Capacity":4},)"
                     R"("Quaternion":{"Keys":["turn"],"Values":[{"x":0,"y":0,"z":1,"w":0,"norm":1}]},)"
                     R"("Vector2":{"Keys":["at"],"Values":[{"x":1,"y":2,"z":9}]},)"
                     R"("Color":{"Keys":["ink"],"Values":[{"r":1,"g":0.5,"b":0,"a":1,"hdr":true}]},)"
                     R"("Color32":{"Keys":["paper"],"Values":[{"r":1,"g":2,"b":3,"a":4,"space":"sRGB"}]},)"
                     R"("Theme":{"Keys":[]}})");
    const auto prefs = File::Open<Tovi::PlayerPrefs>("newer");
    EXPECT_TRUE(log_.errors().empty()) << log_.errors()[0];
    EXPECT_EQ(prefs->Int["lives"], 3);
    EXPECT_EQ(prefs->Quaternion["turn"], (Tovi::Quaternion{0, 0, 1, 0}));
    EXPECT_EQ(prefs->Vector2["at"], (platform::Vec2{1, 2}));
    const platform::Color ink = prefs->Color["ink"];
    EXPECT_EQ(ink.g, 0.5f);
    EXPECT_EQ(prefs->Color32["paper"], (platform::Color32{1, 2, 3, 4}));

    const std::string wrapped = dataPath("(Tovi.PlayerPrefs)wrapped.ea").string();
    WriteBytes(wrapped, R"({"Int":{"Keys":["coins"],"Values":[4294967297]}})");
    const auto refused = File::Open<Tovi::PlayerPrefs>("wrapped");
    EXPECT_FALSE(refused->Int.HasKey("coins"));
    ASSERT_EQ(log_.errors().size(), 1u);
    EXPECT_NE(log_.errors()[0].find("Int.Values[0]: expected a whole number from -2147483648 to 2147483647, "
                                    "found 4294967297"),
              std::string::npos)
        << log_.errors()[0];
}

// The file system's own checks, which root passes by: for as long as it lives, this thread and
// the threads it starts reach files as an unprivileged user would.
class AsAnotherUser {
public:
    AsAnotherUser() : previous_(setfsuid(65534)) {}
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;
    ~AsAnotherUser() { setfsuid(previous_); }

private:
    int previous_;
};

// A record the game may not read, or a folder, a FIFO (or a link to one) or a device where it
// should be, is not corrupt: it is left where it is, said once with why, and not saved over;
// nothing is set aside, and nothing waits for a writer that never comes.
TEST_F(HostileFile, AFileThatCannotBeReadIsLeftAsItIs) {
    // Read as the test's own user: the other user below needs no way into the checkout.
    ASSERT_TRUE(Tovi::Device::instance());
    std::filesystem::permissions(directory_.path(), std::filesystem::perms::owner_all |
                                                        std::filesystem::perms::group_exec |
                                                        std::filesystem::perms::others_exec);
    const std::string stored = R"({"count":8,"title":"mine","marks":[]})";
    WriteBytes(journalPath(), stored);
    std::filesystem::permissions(journalPath(), std::filesystem::perms::none);
    const std::string folder = dataPath("(storetest.Journal)folder.ea").string();
    std::filesystem::create_directory(folder);
    std::shared_ptr<Journal> journal;
    {
        const AsAnotherUser user;
        journal = File::Open<Journal>("");
        File::Open<Journal>("folder");
    }
    EXPECT_EQ(journal->count, 3);
    const std::string fifo = dataPath("(storetest.Journal)fifo.ea").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string linked = dataPath("(storetest.Journal)linked.ea").string();
    std::filesystem::create_symlink(fifo, linked);
    File::Open<Journal>("fifo");
    File::Open<Journal>("linked");

    const std::vector<std::string> errors = log_.errors();
    ASSERT_EQ(errors.size(), 4u);
    const std::string kept = "; it is left as it is, and this run does not save over it";
    EXPECT_EQ(errors[0], "Can't read file " + journalPath() + ": can't open " + journalPath() + ": Permission denied" + kept);
    EXPECT_EQ(errors[1], "Can't read file " + folder + ": " + folder + " is a folder, not a regular file" + kept);
    EXPECT_EQ(errors[2], "Can't read file " + fifo + ": " + fifo + " is a FIFO, not a regular file" + kept);
    EXPECT_EQ(errors[3], "Can't read file " + linked + ": " + linked + " is a FIFO, not a regular file" + kept);

    journal->count = 1;
    engine_.SendApplicationQuit();
    std::filesystem::permissions(journalPath(), std::filesystem::perms::owner_read);
    EXPECT_EQ(ReadBytes(journalPath()), stored);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
    EXPECT_TRUE(std::filesystem::is_symlink(linked));
    EXPECT_FALSE(std::filesystem::exists(journalPath() + ".bad"));
}

// Encryption asked for without the key material it needs: one line when the settings load,
// naming the field and its length, and then no record is read, written or saved, and never in
// the clear.
TEST_F(HostileFile, EncryptionWithoutItsKeysSaysSoOnceAndWritesNothing) {
    const TemporaryDirectory content;
    std::filesystem::create_directories(content.path() / "resources");
    WriteBytes(content.path() / "resources" / "Device.json",
               R"({"logType": 3, "passwordHash": "rLrheGeu7mV7gDffnnuR", "saltKey": "lX5SpyYWsNbTRUJGfw",)"
               R"( "viKey": "", "encrypt": true})");
    platform::Resources::Clear();
    platform::Resources::contentDirectory(content.path());
    ASSERT_TRUE(Tovi::Device::instance());
    const std::vector<std::string> atLoad = log_.errors();
    ASSERT_EQ(atLoad.size(), 1u);
    EXPECT_EQ(atLoad[0],
              "The storage settings Device ask for encrypted records, but viKey has 0 characters and must have "
              "16: records are neither read nor saved");

    const auto journal = File::Open<Journal>("");
    journal->count = 4;
    engine_.SendApplicationQuit();
    File::Save(*journal);
    EXPECT_EQ(log_.errors(), atLoad);
    EXPECT_TRUE(std::filesystem::is_empty(directory_.path()));
}

// Two saves of one record at the same moment each go through a file of their own: neither
// fails, and a reader only ever finds a whole record.
TEST_F(HostileFile, SavesAtTheSameMomentNeitherFailNorTear) {
    const auto journal = File::Open<Journal>("");
    journal->title = std::string(100'000, 'x');
    log_.clear();
    std::atomic<bool> saving{true};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (saving) {
            const std::string content = ReadBytes(journalPath());
            if (content.empty() || content.back() != '}') ++torn;
        }
    });
    std::vector<std::thread> savers;
    for (int i = 0; i < 2; ++i)
        savers.emplace_back([&] {
            for (int n = 0; n < 200; ++n) File::Save(*journal);
        });
    for (std::thread& saver : savers) saver.join();
    saving = false;
    reader.join();
    EXPECT_TRUE(log_.errors().empty()) << log_.errors()[0];
    EXPECT_EQ(torn, 0);
}

}  // namespace
}  // namespace tovitest
