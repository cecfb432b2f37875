// A record file is always either its old or its new content, and a write that fails leaves one
// error line naming the file while the game carries on.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "Tovi/storage/File.h"
#include "platform/core/Trace.h"

namespace tovitest {
namespace {

using Tovi::File;

// Files may grow to `bytes` only, as on a full disk; writes past it fail with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    sighandler_t previousHandler_;
};

class WriteFailure : public StoreTest {
protected:
    // The journal on disk with a known content, opened.
    std::shared_ptr<Journal> openStored() {
        WriteBytes(dataPath("(storetest.Journal).ea"), kStored);
        auto journal = File::Open<Journal>("");
        journal->title = std::string(200, 'x');
        log_.clear();
        return journal;
    }
    void expectOneErrorNaming(const std::string& path) {
        const std::vector<std::string> errors = log_.errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("Can't write file " + path + ": ", 0), 0u) << errors[0];
    }
    void expectOnlyTheFile(const std::string& path) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory_.path()))
            names.push_back(entry.path().string());
        EXPECT_EQ(names, std::vector<std::string>{path});
    }

    static constexpr const char* kStored = R"({"count":8,"title":"kept","marks":[]})";
};

TEST_F(WriteFailure, AFullDiskLeavesTheOldContentAndNoPartOfTheNew) {
    const auto journal = openStored();
    {
        const FileSizeLimit limit(16);
        EXPECT_NO_THROW(engine_.SendApplicationQuit());
    }
    EXPECT_EQ(ReadBytes(journal->path()), kStored);
    expectOneErrorNaming(journal->path());
    expectOnlyTheFile(journal->path());
}

// A temporary name one past what the file system takes, beside a record name it still takes.
TEST_F(WriteFailure, AFileThatCannotBeCreatedLeavesTheOldContent) {
    const std::string slot(250 - std::string("(storetest.Journal).ea").size(), 'n');
    const std::string path = dataPath("(storetest.Journal)" + slot + ".ea").string();
    WriteBytes(path, kStored);
    const auto journal = File::Open<Journal>(slot);
    journal->count = 9;
    log_.clear();
    File::Save(*journal);
    EXPECT_EQ(ReadBytes(path), kStored);
    expectOneErrorNaming(path);
    expectOnlyTheFile(path);
}

TEST_F(WriteFailure, OpeningStillGivesTheDefaultsWhenTheyCannotBeWritten) {
    const std::string path = dataPath("(storetest.Journal).ea").string();
    std::shared_ptr<Journal> journal;
    {
        const FileSizeLimit limit(1);
        journal = File::Open<Journal>("");
    }
    EXPECT_EQ(journal->count, 3);
    EXPECT_EQ(journal->path(), path);
    EXPECT_FALSE(std::filesystem::exists(path));
    expectOneErrorNaming(path);

    // Registered all the same: the quit save tries again.
    engine_.SendApplicationQuit();
    EXPECT_EQ(ReadBytes(path), kDefaultJournal);
}

// Saves cut off after their temporary files were written, before the rename, as a crash or a
// power loss leaves them (and the one fixed name that earlier builds used, even as a folder):
// the record reads its old content, the leftovers go, and the next save puts the new one in place.
TEST_F(WriteFailure, LeftoversOfSavesCutOffNeitherBlockNorStay) {
    const std::string path = dataPath("(storetest.Journal).ea").string();
    WriteBytes(path, kStored);
    WriteBytes(path + ".tmp-Ab3dE6gH", R"({"count":9,"title":"lost","marks":[]})");
    WriteBytes(path + ".tmp", R"({"count":9,"title":"lost","marks":[]})");
    const auto journal = File::Open<Journal>("");
    EXPECT_EQ(journal->count, 8);
    EXPECT_EQ(journal->title, "kept");
    EXPECT_TRUE(log_.errors().empty());
    expectOnlyTheFile(path);

    std::filesystem::create_directory(path + ".tmp");
    journal->count = 10;
    File::Save(*journal);
    EXPECT_EQ(ReadBytes(path), R"({"count":10,"title":"kept","marks":[]})");
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(WriteFailure, OnlyWritesThatTookPlaceReachTheTrace) {
    std::mutex mutex;
    std::vector<nlohmann::ordered_json> events;
    platform::Trace::sink([&](const nlohmann::ordered_json& line) {
        std::lock_guard lock(mutex);
        if (line["ev"] == "file") events.push_back(line);
    });
    const auto journal = File::Open<Journal>("");
    {
        const FileSizeLimit limit(1);
        File::Save(*journal);
    }
    platform::Trace::sink({});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["path"], journal->path());
    EXPECT_EQ(events[0]["op"], "write");
}

}  // namespace
}  // namespace tovitest
