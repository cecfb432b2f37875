// libFuzzer harness of reading a record file. The input is the file's bytes, read as File::Open
// reads them (the binary string, Base64 and decryption when encrypted, then the JSON into the
// record) as every record the game ships, once under the plain and once under the encrypted
// storage settings of the shipped content. A record that reads is turned back into the text a
// save writes.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "Tovi/Audio/Audio.h"
#include "Tovi/storage/Device.h"
#include "Tovi/storage/File.h"
#include "Tovi/storage/PlayerPrefs.h"
#include "Tovi/storage/RecordFile.h"
#include "Tovi/storage/RecordJson.h"
#include "platform/core/Log.h"
#include "platform/render/ImageAssets.h"
#include "platform/resources/Resources.h"
#include "platform/storage/DataDirectory.h"

namespace {

std::filesystem::path dataDirectory;
std::string inputPath;

void removeDataDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(dataDirectory, ignored);
}

// What Open does with the file's content; a failure is what Open meets when it sets the file
// aside and starts from the defaults, so it is no finding.
template <Tovi::Record T>
void readAs(const Tovi::Device& settings) {
    T record;
    try {
        Tovi::ReadRecord(nlohmann::json::parse(Tovi::RecordFile::Read(inputPath, settings)), record);
    } catch (const std::exception&) {
        return;
    }
    Tovi::RecordText(record);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::quiet(true);
    platform::Resources::contentDirectory(LUMBRA_CONTENT_DIR);
    std::string pattern = (std::filesystem::temp_directory_path() / "lumbra-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("fuzz_record_file: cannot make a data directory");
        std::exit(1);
    }
    dataDirectory = pattern;
    std::atexit(removeDataDirectory);
    platform::DataDirectory::path(dataDirectory);
    if (!Tovi::Device::instance()) {
        std::fprintf(stderr, "fuzz_record_file: no storage settings in %s\n", LUMBRA_CONTENT_DIR);
        std::exit(1);
    }
    inputPath = Tovi::Device::filePath("(fuzz)" + Tovi::Device::instance()->fileType());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(inputPath, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Tovi::Device& settings = *Tovi::Device::instance();
    for (const bool encrypt : {false, true}) {
        settings.encrypt(encrypt);
        readAs<Tovi::Audio::Data>(settings);
        readAs<Tovi::PlayerPrefs>(settings);
    }
    // The real game reads each sprite once; here every input may name new ones.
    platform::ImageAssets::Clear();
    return 0;
}
