/*
 * Covers the storage settings: the defaults of a new object, the length checks on key material,
 * and the paths built for files. The path tests use the store fixture with its temporary data
 * directory, while the missing-settings test sets up empty resources by itself.
 */
#include "Tovi/storage/Device.h"

#include <gtest/gtest.h>

#include <string>

#include "StoreFixture.h"
#include "platform/core/Object.h"

namespace tovitest {
namespace {

using Tovi::Device;

TEST(DeviceDefaults, ANewAssetWritesNoLinesSavesOnQuitAndDoesNotEncrypt) {
    const Device fresh;
    EXPECT_EQ(fresh.logType(), Tovi::LogType{0});
    EXPECT_EQ(fresh.saveEvent(), Tovi::SaveEvent::OnQuit);
    EXPECT_EQ(fresh.fileDirectory(), "/Tovi/File/Files");
    EXPECT_EQ(fresh.fileType(), ".ea");
    EXPECT_FALSE(fresh.encrypt());
    // Key material is only ever authored.
    EXPECT_EQ(fresh.passwordHash(), "");
    EXPECT_EQ(fresh.saltKey(), "");
    EXPECT_EQ(fresh.viKey(), "");
}

// The count is in UTF-16 units. For the 20-character check, the é row has 21 bytes and the last
// row 4 + 18 = 22 bytes, yet both count as 20 and pass.
TEST(DeviceKeyChecks, CountCharactersNotBytes) {
    const struct {
        bool (*check)(std::string_view);
        std::size_t length;
    } checks[] = {{&Device::PasswordHashVal, 20}, {&Device::SaltKeyVal, 18}, {&Device::VIKeyVal, 16}};
    for (const auto& c : checks) {
        SCOPED_TRACE(c.length);
        EXPECT_TRUE(c.check(std::string(c.length, '1')));
        EXPECT_FALSE(c.check(std::string(c.length - 1, '0')));
        EXPECT_FALSE(c.check(std::string(c.length + 1, '0')));
        EXPECT_TRUE(c.check("\xc3\xa9" + std::string(c.length - 1, '0')));  // é: one character
        EXPECT_TRUE(
            c.check("\xf0\x9f\x8e\xb5" + std::string(c.length - 2, '0')));  // outside the basic plane: two
    }
}

using DevicePaths = StoreTest;

TEST_F(DevicePaths, TheSettingsLoadAsDeviceAndFilesLieInTheDataDirectory) {
    EXPECT_EQ(Device::resourceName(), "Device");
    ASSERT_TRUE(Device::instance());
    EXPECT_EQ(Device::instance()->logType(), Tovi::LogType{3});
    // The argument has no influence: the result is the data directory itself.
    EXPECT_EQ(Device::path("ignored"), directory_.path().string());
    EXPECT_EQ(Device::filePath("a.ea"), directory_.path().string() + "/a.ea");
    // Setting fileDirectory changes nothing in the path, which is still built on the data
    // directory.
    settings().fileDirectory("/somewhere/else");
    EXPECT_EQ(Device::filePath("a.ea"), directory_.path().string() + "/a.ea");
    // The typed form uses the short name, unlike the store's own file names.
    EXPECT_EQ(Device::filePath<Mixer::Data>(), directory_.path().string() + "/(Data).ea");
}

// A plain TEST, because the store fixture would provide the very settings that must be absent. The
// resources are cleared first so that a Device loaded earlier can't answer, and again at the end
// so that the empty directory isn't left in place.
TEST(DeviceMissing, FilePathNeedsTheSettings) {
    TemporaryDirectory empty;
    platform::Resources::Clear();
    platform::Resources::contentDirectory(empty.path());
    EXPECT_FALSE(Device::instance());
    // Where instance() just returns none, filePath has to read the settings and so throws.
    EXPECT_THROW(Device::filePath("a.ea"), platform::MissingReference);
    platform::Resources::Clear();
}

}  // namespace
}  // namespace tovitest
