// Record store costs: opening and saving each record the game ships, as plain and as encrypted
// files in a temporary data directory, and the encryption and decryption of 1 KB of record
// text. A save includes the flushes to the disk that make it atomic.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "TemporaryStore.h"
#include "Tovi/Audio/Audio.h"
#include "Tovi/storage/Cryptography.h"
#include "Tovi/storage/Device.h"
#include "Tovi/storage/File.h"
#include "Tovi/storage/PlayerPrefs.h"
#include "Tovi/storage/StorageTypes.h"
#include "platform/storage/DataDirectory.h"

namespace {

// The shipped storage settings, an engine for the store's hub, and one data directory per form
// of the files, so that neither form finds the other's files and sets them aside.
class Store {
public:
    static Store& instance() {
        static Store store;
        return store;
    }

    // Files go to the directory of the form from now on.
    void use(bool encrypt) {
        platform::DataDirectory::path(store_.root() / (encrypt ? "encrypted" : "plain"));
        Tovi::Device::instance()->encrypt(encrypt);
    }

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

private:
    Store() = default;

    TemporaryStore store_;
};

// The store works on threads of its own, so these take the wall-clock time. Each iteration reads
// an existing file, the first open having written it.
template <Tovi::Record T>
void OpenRecord(benchmark::State& state, bool encrypt) {
    Store::instance().use(encrypt);
    Tovi::File::Open<T>("");
    for (auto _ : state) benchmark::DoNotOptimize(Tovi::File::Open<T>(""));
}

template <Tovi::Record T>
void SaveRecord(benchmark::State& state, bool encrypt) {
    Store::instance().use(encrypt);
    const std::shared_ptr<T> record = Tovi::File::Open<T>("");
    for (auto _ : state) Tovi::File::Save(*record);
}

template <Tovi::Record T>
void RegisterRecord() {
    for (const bool encrypt : {false, true}) {
        const std::string suffix =
            std::string("/") + std::string(T::storageName) + (encrypt ? "/encrypted" : "/plain");
        benchmark::RegisterBenchmark(("Open" + suffix).c_str(), OpenRecord<T>, encrypt)->UseRealTime();
        benchmark::RegisterBenchmark(("Save" + suffix).c_str(), SaveRecord<T>, encrypt)->UseRealTime();
    }
}

// Record-like text: the key derivation runs on every call, so it is part of the cost.
const std::string kKilobyte = [] {
    std::string text;
    while (text.size() < 1024) text += R"({"enableMusic":true,"enableSound":false},)";
    text.resize(1024);
    return text;
}();

void Encrypt1KB(benchmark::State& state) {
    Store::instance().use(true);
    for (auto _ : state) benchmark::DoNotOptimize(Tovi::Cryptography::Encrypt(kKilobyte));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kKilobyte.size()));
}

void Decrypt1KB(benchmark::State& state) {
    Store::instance().use(true);
    const std::string encrypted = Tovi::Cryptography::Encrypt(kKilobyte);
    for (auto _ : state) benchmark::DoNotOptimize(Tovi::Cryptography::Decrypt(encrypted));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kKilobyte.size()));
}

}  // namespace

int main(int argc, char** argv) {
    RegisterRecord<Tovi::Audio::Data>();
    RegisterRecord<Tovi::PlayerPrefs>();
    benchmark::RegisterBenchmark("Encrypt/1KB", Encrypt1KB);
    benchmark::RegisterBenchmark("Decrypt/1KB", Decrypt1KB);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
