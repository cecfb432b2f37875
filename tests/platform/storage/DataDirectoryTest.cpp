/*
 * Checks where DataDirectory puts the game's data: in a directory that was set, in the default
 * worked out from XDG_DATA_HOME and HOME, or nowhere, with an error that helps the player.
 * DataDirectory::path with an argument sets the directory, and an empty path clears it; without
 * one it creates the directory if needed and returns it. The setting, the environment and the
 * working directory belong to the whole process, so the tests have to put back what they change.
 */
#include "platform/storage/DataDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "TemporaryDirectory.h"

namespace platform {
namespace {

using ::testing::HasSubstr;

// Puts back the variables and the setting that a test changes.
class DataDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedXdg_ = Read("XDG_DATA_HOME");
        savedHome_ = Read("HOME");
        DataDirectory::path({});
    }
    void TearDown() override {
        DataDirectory::path({});
        Restore("XDG_DATA_HOME", savedXdg_);
        Restore("HOME", savedHome_);
    }

    // An unset variable gives nullopt and an empty one gives "", so that Restore can bring back
    // either state. The text is copied because a later setenv may invalidate the pointer from
    // getenv.
    static std::optional<std::string> Read(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    // Also used by the default's test to put its cases in place. The 1 lets setenv replace a value
    // that is already there.
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    test::TemporaryDirectory temporary_;
    std::optional<std::string> savedXdg_;
    std::optional<std::string> savedHome_;
};

// The folder the game makes for its records is the player's alone.
TEST_F(DataDirectoryTest, AGivenDirectoryIsCreatedWithItsParents) {
    const auto directory = temporary_.path() / "a" / "b" / "data";
    DataDirectory::path(directory);
    EXPECT_EQ(DataDirectory::path(), directory);
    EXPECT_TRUE(std::filesystem::is_directory(directory));
    struct stat status {};
    ASSERT_EQ(::stat(directory.c_str(), &status), 0);
    // The mask drops the file type bits and keeps the permissions: 0700 is read, write and enter
    // for the owner and nothing for others.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    // Asking again finds it in place.
    EXPECT_EQ(DataDirectory::path(), directory);
}

TEST_F(DataDirectoryTest, ARelativeDirectoryIsTakenFromTheCurrentOneWhenSet) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(temporary_.path());
    DataDirectory::path("relative/data");
    // The working directory goes back before the path is asked for, so a path resolved only at
    // that moment would end up under the previous directory and fail here.
    std::filesystem::current_path(previous);
    EXPECT_EQ(DataDirectory::path(), temporary_.path() / "relative" / "data");
}

TEST_F(DataDirectoryTest, TheDefaultFollowsTheXdgRules) {
    const auto home = temporary_.path() / "home", xdg = temporary_.path() / "xdg";
    const auto fromHome = home / ".local" / "share" / "lumbra";
    const struct {
        const char* name;
        std::optional<std::string> xdg;
        std::filesystem::path expected;
    } cases[] = {
        {"XDG_DATA_HOME set", xdg.string(), xdg / "lumbra"},
        {"XDG_DATA_HOME unset", std::nullopt, fromHome},
        {"XDG_DATA_HOME empty", "", fromHome},
        {"XDG_DATA_HOME relative", "relative/share", fromHome},
    };
    setenv("HOME", home.c_str(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The variable changes between calls, so a default remembered from the first case would
        // fail the second.
        Restore("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataDirectory::path(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
    // Setting a directory overrides the default, and clearing it brings the default back.
    DataDirectory::path(temporary_.path() / "given");
    EXPECT_EQ(DataDirectory::path(), temporary_.path() / "given");
    DataDirectory::path({});
    // XDG_DATA_HOME still holds the last case's relative value, hence the folder under HOME.
    EXPECT_EQ(DataDirectory::path(), fromHome);
}

TEST_F(DataDirectoryTest, WithoutHomeOrXdgTheErrorPointsToTheOption) {
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    try {
        DataDirectory::path();
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("--data-dir"));
    }
}

TEST_F(DataDirectoryTest, ADirectoryThatCannotBeMadeIsNamedInTheError) {
    // A regular file stands where a directory is needed: first as the parent of the wanted
    // directory, then as the directory itself.
    const auto file = temporary_.path() / "file";
    std::ofstream(file) << "in the way";
    for (const auto& directory : {file / "data", file}) {
        SCOPED_TRACE(directory.string());
        // Setting the path is outside the try: the error is expected only when the directory is
        // asked for.
        DataDirectory::path(directory);
        try {
            DataDirectory::path();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(directory.string()));
        }
    }
}

}  // namespace
}  // namespace platform
