/*
 * Checks the store that keeps records as JSON files. File::Open builds a path from the record's
 * type name, an optional file name and the configured extension, then reads the file or writes the
 * defaults if there is none. From then on the record lives in memory and reaches the disk through
 * a direct save, a queued SaveSoon, or the quit and pause events, for which FileDelegate keeps the
 * list of opened records. The tests change a record, raise one of these events and compare the
 * file's bytes and the log. Queued saves have to be waited for or delivered before the file is
 * read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "Tovi/storage/BinaryString.h"
#include "Tovi/storage/Cryptography.h"
#include "Tovi/storage/File.h"
#include "Tovi/storage/FileDelegate.h"
#include "Tovi/storage/RecordJson.h"
#include "Tovi/storage/SaveQueue.h"
#include "platform/core/Trace.h"
#include "platform/core/Worker.h"

namespace tovitest {
namespace {

using Tovi::File;
using Tovi::FileDelegate;

const std::string kHubLine = "<color=#0000ffff>----------FileDelegate---------- Initialized.</color>";
// Only the start of the error; the cause and the paths follow it. It is compared character by
// character, so the spelling and the space before the last line break matter.
const std::string kUnreadable =
    "Can't deserialize, file format not found.\nAttemping create another file. \n";

using FileStore = StoreTest;

TEST_F(FileStore, FirstOpenWritesTheDefaultsAtOnceAndALaterOpenReadsTheFile) {
    const auto mixer = File::Open<Mixer::Data>("");
    const std::string path = dataPath("(Mixer+Data).ea").string();
    EXPECT_EQ(mixer->path(), path);
    EXPECT_TRUE(mixer->enableMusic);
    // The defaults are on disk as soon as Open returns, with no save or quit in between.
    EXPECT_EQ(ReadBytes(path), R"({"enableMusic":true,"enableSound":true})");
    EXPECT_EQ(log_.texts(), (std::vector<std::string>{kHubLine, "File Openned.\n" + path}));

    // Changes the file behind the first record's back, to see whether the next open reads the
    // disk.
    WriteBytes(path, R"({"enableMusic":false,"enableSound":true})");
    const auto again = File::Open<Mixer::Data>("");
    // Each open builds a new object; the first record still holds its own values.
    EXPECT_NE(again, mixer);
    EXPECT_FALSE(again->enableMusic);
    EXPECT_TRUE(again->enableSound);
}

TEST_F(FileStore, QuitWritesTheValuesLastSetInMemory) {
    const auto journal = File::Open<Journal>("");
    journal->count = 9;
    // The quotes check that the writer escapes them, as the bytes below show.
    journal->title = "week \"2\"";
    journal->marks = {1, 2};
    log_.clear();
    engine_.SendApplicationQuit();
    EXPECT_EQ(ReadBytes(journal->path()), R"({"count":9,"title":"week \"2\"","marks":[1,2]})");
    EXPECT_EQ(log_.texts(),
              std::vector<std::string>{"File saved, event OnApplicationQuit\n" + journal->path()});
}

// A change the player made is written on the store's worker, in the bytes the quit save writes,
// readable by the player alone; a save after it is never overtaken by it.
TEST_F(FileStore, AChangeSavedSoonReachesTheDiskWithoutAQuitInTheSameBytes) {
    const auto journal = File::Open<Journal>("");
    journal->count = 9;
    journal->marks = {4};
    File::SaveSoon(*journal);
    // Blocks until the worker has written what was queued; without it the read below could still
    // find the old file.
    File::WaitForSaves();
    const std::string soon = ReadBytes(journal->path());
    EXPECT_EQ(soon, R"({"count":9,"title":"none","marks":[4]})");
    struct stat status {};
    ASSERT_EQ(::stat(journal->path().c_str(), &status), 0);
    // The mask keeps the permission bits alone: the owner may read and write, group and others
    // nothing.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    engine_.SendApplicationQuit();
    EXPECT_EQ(ReadBytes(journal->path()), soon);

    // Queues 30 saves, with counts from 10 to 39, to give the worker a backlog when the direct
    // save comes.
    for (int count = 10; count < 40; ++count) {
        journal->count = count;
        File::SaveSoon(*journal);
    }
    journal->count = 2;
    // Were a queued save written after this one, the file would end with a count from 10 to 39 and
    // not with 2.
    File::Save(*journal);
    File::WaitForSaves();
    EXPECT_EQ(ReadBytes(journal->path()), R"({"count":2,"title":"none","marks":[4]})");
}

// A headless run's saves keep step with its frames: nothing is written before the next frame,
// which writes the last change of each record alone, so every run traces the same writes.
TEST_F(FileStore, InStepWithTheFramesAFramesChangesAreWrittenAtTheNextOneTheLastOfEachAlone) {
    // Switches the mode back in its destructor, so that a failed assertion or an exception cannot
    // leave it on for the tests that follow.
    struct InStep {
        InStep() { platform::WorkInStep(true); }
        ~InStep() { platform::WorkInStep(false); }
    } inStep;
    const auto journal = File::Open<Journal>("");
    const auto other = File::Open<Journal>("other");
    const std::string before = ReadBytes(journal->path());
    std::vector<std::string> written;
    // Installed after both records are opened, so the writes of their defaults are not collected.
    platform::Trace::sink([&](const nlohmann::ordered_json& line) {
        if (line["ev"] == "file") written.push_back(line["path"]);
    });
    for (int count = 4; count <= 6; ++count) {
        journal->count = count;
        File::SaveSoon(*journal);
    }
    other->count = 7;
    File::SaveSoon(*other);
    EXPECT_EQ(ReadBytes(journal->path()), before);
    EXPECT_TRUE(written.empty());

    // Does what the next frame would do. The three changes to the first record collapse into the
    // last, count 6, and each record is written once, in the order they were first queued.
    Tovi::SaveQueue::Deliver();
    // The sink refers to a local list, so it is removed before the test ends.
    platform::Trace::sink({});
    EXPECT_EQ(ReadBytes(journal->path()), R"({"count":6,"title":"none","marks":[]})");
    EXPECT_EQ(ReadBytes(other->path()), R"({"count":7,"title":"none","marks":[]})");
    EXPECT_EQ(written, (std::vector<std::string>{journal->path(), other->path()}));
}

TEST_F(FileStore, PauseSavesOnlyWhenTheSettingsAskAndOnlyOnGoingAway) {
    // Going away with OnPause set is the one case that saves; coming back, or pausing with OnQuit
    // set, writes nothing.
    const struct {
        Tovi::SaveEvent saveEvent;
        bool paused;
        bool saved;
    } cases[] = {
        {Tovi::SaveEvent::OnPause, true, true},
        {Tovi::SaveEvent::OnPause, false, false},
        {Tovi::SaveEvent::OnQuit, true, false},
    };
    int slot = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "saveEvent " << static_cast<int>(c.saveEvent) << ", paused " << c.paused);
        settings().saveEvent(c.saveEvent);
        // A new file name for each case, because a path stays bound to the first record opened for
        // it and a shared file would carry one case's result into the next.
        const auto journal = File::Open<Journal>(std::to_string(slot++));
        journal->count = 40;
        engine_.SendApplicationPause(c.paused);
        // The defaults written at the open have count 3, so finding 40 means that the pause saved.
        EXPECT_EQ(ReadBytes(journal->path()).find("\"count\":40") != std::string::npos, c.saved);
    }
}

TEST_F(FileStore, ThePauseLineNamesTheEvent) {
    settings().saveEvent(Tovi::SaveEvent::OnPause);
    const auto journal = File::Open<Journal>("");
    log_.clear();
    // Unlike the quit line, this one names the event together with its parameter, and it appears
    // once per saved record.
    engine_.SendApplicationPause(true);
    EXPECT_EQ(log_.texts(), std::vector<std::string>{"File saved, event OnApplicationPause(bool status)\n" +
                                                     journal->path()});
}

TEST_F(FileStore, SavesStayBoundToTheFirstRecordOpenedForAPath) {
    const auto first = File::Open<Journal>("");
    // The second open of the path gives a separate object but adds no entry to the delegate's
    // list.
    const auto second = File::Open<Journal>("");
    ASSERT_NE(first, second);
    first->count = 1;
    second->count = 2;
    engine_.SendApplicationQuit();
    // The quit writes the first record's 1; the 2 set in the second record is lost.
    EXPECT_EQ(ReadBytes(first->path()), R"({"count":1,"title":"none","marks":[]})");
    ASSERT_EQ(FileDelegate::instance().openedFiles().size(), 1u);
    // The entry keeps the text it had at the open; the quit save does not update it.
    EXPECT_EQ(FileDelegate::instance().openedFiles()[0].jsonData, kDefaultJournal);
}

TEST_F(FileStore, AFileNameGoesBeforeTheExtensionAndGetsAFileOfItsOwn) {
    // Has to be set before the opens, as the path is built there.
    settings().fileType(".sav");
    const auto slot = File::Open<Journal>("slot2");
    const auto main = File::Open<Journal>("");
    EXPECT_EQ(slot->path(), dataPath("(storetest.Journal)slot2.sav").string());
    EXPECT_EQ(main->path(), dataPath("(storetest.Journal).sav").string());
    slot->count = 5;
    engine_.SendApplicationQuit();
    EXPECT_EQ(ReadBytes(slot->path()), R"({"count":5,"title":"none","marks":[]})");
    // Saving the slot leaves the unnamed record's file at its defaults, though both have the same
    // type.
    EXPECT_EQ(ReadBytes(main->path()), kDefaultJournal);
    EXPECT_EQ(FileDelegate::instance().openedFiles().size(), 2u);
}

TEST_F(FileStore, MissingFieldsKeepTheirDefaultsAndOtherMembersAreIgnored) {
    // Leaves out title and marks and adds an object the type does not know; neither makes the file
    // unreadable.
    WriteBytes(dataPath("(storetest.Journal).ea"), R"({"count":4,"addedLater":{"a":1}})");
    const auto journal = File::Open<Journal>("");
    EXPECT_EQ(journal->count, 4);
    EXPECT_EQ(journal->title, "none");
    EXPECT_TRUE(log_.errors().empty());
}

// A file set aside is always told, as the player's records are at stake.
TEST_F(FileStore, WithoutLogFlagsItWritesOnlyTheLineOfAFileSetAside) {
    // No flag is set, so the open, pause and quit lines all stay away.
    settings().logType(Tovi::LogType{0});
    settings().saveEvent(Tovi::SaveEvent::OnPause);
    WriteBytes(dataPath("(storetest.Journal).ea"), "not json");
    File::Open<Journal>("");
    engine_.SendApplicationPause(true);
    engine_.SendApplicationQuit();
    const std::vector<std::string> texts = log_.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], kHubLine);
    // A search from the back limited to position 0 matches only at the start, as the rest of the
    // line varies.
    EXPECT_EQ(texts[1].rfind(kUnreadable, 0), 0u) << texts[1];
}

// An unreadable file is kept beside in the first free numbered copy, readable by the player
// alone, and replaced by the defaults, with one error line naming the file and its copy. Once
// all five are taken the second oldest is dropped (and named): the first and the latest stay.
TEST_F(FileStore, AnUnreadableFileIsKeptAsideAndTheRecordStartsFromItsDefaults) {
    // Builds the encrypted form with the store's own steps: the JSON is encrypted, then wrapped as
    // a binary string. Encryption is on only while this runs, since each case below sets the
    // switch itself.
    const auto encryptedJson = [&] {
        settings().encrypt(true);
        const std::string stream = Tovi::BinaryString::Write(Tovi::Cryptography::Encrypt(R"({"count":8})"));
        settings().encrypt(false);
        return stream;
    }();
    // The nine cases outnumber the five places for copies, so the last four each force one out.
    // Two of them are good records read with the wrong encryption setting, which must be kept
    // aside like damaged ones.
    const struct {
        const char* name;
        std::string content;
        bool encrypt;
    } cases[] = {
        {"not JSON", "count=8", false},
        {"cut short", R"({"count":8,"title":"a)", false},
        {"empty", "", false},
        {"a value of the wrong kind", R"({"count":"eight"})", false},
        {"not an object", "[8]", false},
        {"written encrypted, read plain", encryptedJson, false},
        {"written plain, read encrypted", R"({"count":8})", true},
        {"a stream of something else", std::string("\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0\x0b", 18),
         true},
        {"not Base64", Tovi::BinaryString::Write("*not base64*"), true},
    };
    const std::filesystem::path path = dataPath("(storetest.Journal).ea");
    // The first copy has no number: 1 gives ".bad", 2 gives ".bad.2", and so on up to ".bad.5".
    const auto copyName = [&](std::size_t number) {
        return path.string() + ".bad" + (number == 1 ? "" : "." + std::to_string(number));
    };
    std::vector<std::string> kept;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool full = kept.size() == 5;
        // Mirrors the files on disk. With copies 1 to 5 taken, the sixth case drops the second,
        // the later ones move down a place and the new one becomes number 5, leaving cases 1, 3,
        // 4, 5 and 6. After the ninth, cases 1, 6, 7, 8 and 9 remain.
        if (full) kept.erase(kept.begin() + 1);
        kept.push_back(c.content);
        settings().encrypt(c.encrypt);
        WriteBytes(path, c.content);
        log_.clear();
        const auto journal = File::Open<Journal>("");
        // The default, not the 8 that several contents carry, so nothing of a half-read file gets
        // into the record.
        EXPECT_EQ(journal->count, 3);
        const std::vector<std::string> errors = log_.errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind(kUnreadable, 0), 0u) << errors[0];
        EXPECT_GT(errors[0].size(), kUnreadable.size());
        const std::string dropped = full ? "; to make room, the copy kept as " + copyName(2) + " before was dropped" : "";
        EXPECT_TRUE(errors[0].ends_with("\n" + path.string() + " is kept as " + copyName(kept.size()) + dropped))
            << errors[0];
        // Compares every copy after each case, which also shows that the move down a place changed
        // no content.
        for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(ReadBytes(copyName(i + 1)), kept[i]) << i;
        struct stat status {};
        ASSERT_EQ(::stat(copyName(kept.size()).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u) << "the copy is the player's alone";
        // Opens the replacement under the same encryption setting; the count stays at the one
        // error from before, so it was readable.
        File::Open<Journal>("");
        EXPECT_EQ(log_.errors().size(), 1u) << "the defaults were written in the configured form";
    }
}

// Only the test below opens it: the instance lives for the process.
struct Tally : Tovi::Serializable<Tally> {
    static constexpr std::string_view storageName = "storetest.Tally";
    int total = 0;
    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("total", &Tally::total));
    }
};

TEST_F(FileStore, InstanceIsOneRecordForTheProcessReadFromItsFile) {
    // Written before the first instance() call, since that is when the file is read.
    WriteBytes(dataPath("(storetest.Tally).ea"), R"({"total":12})");
    Tally& tally = Tally::instance();
    EXPECT_EQ(tally.total, 12);
    EXPECT_EQ(&Tally::instance(), &tally);
    tally.total = 13;
    // Writes the shared record at once, without a quit event.
    Tally::Save();
    EXPECT_EQ(ReadBytes(tally.path()), R"({"total":13})");
}

TEST_F(FileStore, DeleteRemovesAFileAndAcceptsAMissingOne) {
    const auto journal = File::Open<Journal>("");
    // Deletes by path while the record is still open; the object in memory stays usable, as the
    // next lines read its path.
    File::Delete(journal->path());
    EXPECT_FALSE(std::filesystem::exists(journal->path()));
    EXPECT_NO_THROW(File::Delete(journal->path()));
}

}  // namespace
}  // namespace tovitest
