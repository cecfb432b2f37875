#pragma once
// A temporary data directory for the benchmarks that open and save records: the shipped storage
// settings, an engine for the store's hub, and at the end the pending saves awaited and the
// directory removed.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "Tovi/storage/Device.h"
#include "Tovi/storage/File.h"
#include "Tovi/storage/StorageTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/storage/DataDirectory.h"

class TemporaryStore {
public:
    TemporaryStore() {
        platform::Log::quiet(true);
        Tovi::RegisterStorageTypes();
        platform::Resources::contentDirectory(LUMBRA_CONTENT_DIR);
        std::string pattern = (std::filesystem::temp_directory_path() / "lumbra-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data directory");
        root_ = pattern;
        if (!Tovi::Device::instance()) throw std::runtime_error("no storage settings in " LUMBRA_CONTENT_DIR);
    }
    ~TemporaryStore() {
        Tovi::File::WaitForSaves();
        platform::DataDirectory::path({});
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TemporaryStore(const TemporaryStore&) = delete;
    TemporaryStore& operator=(const TemporaryStore&) = delete;

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    platform::Engine engine_;
};
