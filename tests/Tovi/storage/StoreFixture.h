#pragma once
// A test of the record store: an engine, a fresh data directory, the test settings asset from
// tests/data/tovi and the log kept aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "../core/LogCapture.h"
#include "TemporaryDirectory.h"
#include "Tovi/storage/Device.h"
#include "Tovi/storage/Serializable.h"
#include "Tovi/storage/StorageTypes.h"
#include "platform/core/Engine.h"
#include "platform/resources/Resources.h"
#include "platform/storage/DataDirectory.h"

namespace tovitest {

using platform::test::TemporaryDirectory;

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Points the resources and the data directory at the test's own, for as long as it lives.
class StoreSetting {
public:
    explicit StoreSetting(const std::filesystem::path& dataDirectory) {
        Tovi::RegisterStorageTypes();
        platform::Resources::Clear();
        platform::Resources::contentDirectory(LUMBRA_TEST_DATA_DIR "/tovi");
        platform::DataDirectory::path(dataDirectory);
    }
    StoreSetting(const StoreSetting&) = delete;
    StoreSetting& operator=(const StoreSetting&) = delete;
    ~StoreSetting() {
        // No save of this test's may land in the next one's folder.
        Tovi::File::WaitForSaves();
        platform::DataDirectory::path({});
        platform::Resources::Clear();
    }
};

class StoreTest : public ::testing::Test {
protected:
    Tovi::Device& settings() { return *Tovi::Device::instance(); }
    std::filesystem::path dataPath(std::string_view name) const { return directory_.path() / name; }

    LogCapture log_;
    TemporaryDirectory directory_;
    StoreSetting setting_{directory_.path()};
    platform::Engine engine_;
};

// Records of the tests. Mixer::Data is nested as the game's audio switches are.
struct Mixer {
    struct Data : Tovi::Serializable<Data> {
        static constexpr std::string_view storageName = "Mixer+Data";
        bool enableMusic = true;
        bool enableSound = true;

        static auto fieldList() {
            using namespace platform::reflect;
            return fields(field("enableMusic", &Data::enableMusic), field("enableSound", &Data::enableSound));
        }
    };
};

struct Journal : Tovi::Serializable<Journal> {
    static constexpr std::string_view storageName = "storetest.Journal";
    int count = 3;
    std::string title = "none";
    std::vector<int> marks;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("count", &Journal::count), field("title", &Journal::title),
                      field("marks", &Journal::marks));
    }
};

inline const char* const kDefaultJournal = R"({"count":3,"title":"none","marks":[]})";

}  // namespace tovitest
