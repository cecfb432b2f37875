// libFuzzer harness of opening a record file. The input is the file's bytes, placed where a
// record of the game lives and opened through File::Open as the game opens it: read (the binary
// string, Base64 and decryption when encrypted, then the JSON into the record), set aside under a
// numbered copy when it is not a record, the defaults written in its place, and saved again; for
// every record the game ships, under the plain and the encrypted storage settings of the shipped
// content. Inputs may run to megabytes (-max_len).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "Harness.h"
#include "JsonMutator.h"
#include "Tovi/Audio/Audio.h"
#include "Tovi/storage/Device.h"
#include "Tovi/storage/File.h"
#include "Tovi/storage/PlayerPrefs.h"
#include "Tovi/storage/StorageTypes.h"
#include "game/progress/PlayerProgress.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/src/ImageAssets.h"
#include "platform/resources/Resources.h"
#include "platform/storage/DataDirectory.h"

namespace {

// The store's hub lives on a scene object of the running engine.
platform::Engine* engine = nullptr;

template <Tovi::Record T>
void open(const std::uint8_t* data, std::size_t size) {
    const std::string name = std::string("(") + std::string(T::storageName) + ")fuzz" +
                             Tovi::Device::instance()->fileType();
    lumbrafuzz::WriteFile(platform::DataDirectory::path() / name,
                          std::string(reinterpret_cast<const char*>(data), size));
    const std::shared_ptr<T> record = Tovi::File::Open<T>("fuzz");
    Tovi::File::Save(*record);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::quiet(true);
    Tovi::RegisterStorageTypes();
    platform::Resources::contentDirectory(LUMBRA_CONTENT_DIR);
    platform::DataDirectory::path(lumbrafuzz::WorkDirectory() / "data");
    engine = new platform::Engine;
    if (!Tovi::Device::instance()) {
        std::fprintf(stderr, "fuzz_record_file: no storage settings in %s\n", LUMBRA_CONTENT_DIR);
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tovi::Device& settings = *Tovi::Device::instance();
    for (const bool encrypt : {false, true}) {
        settings.encrypt(encrypt);
        open<Tovi::Audio::Data>(data, size);
        open<Tovi::PlayerPrefs>(data, size);
        open<PlayerProgress>(data, size);
    }
    // The real game reads each sprite once; here every input may name new ones.
    platform::ImageAssets::Clear();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return lumbrafuzz::MutateJson(data, size, maxSize, seed);
}
