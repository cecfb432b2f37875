// libFuzzer harness of the ad networks' settings file. The input is the text of
// resources/AdSimulation.json, put in a copy of the content and loaded as a run loads it: read,
// its fields checked (a bad one stops the load with one line naming it), and the command line's
// --ads items laid over what loaded.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "Harness.h"
#include "JsonMutator.h"
#include "platform/ads/AdSimulation.h"
#include "platform/core/Log.h"
#include "platform/resources/LoadError.h"
#include "platform/resources/Resources.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::quiet(true);
    platform::Resources::contentDirectory(lumbrafuzz::ContentCopy());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lumbrafuzz::WriteFile(lumbrafuzz::ContentCopy() / "resources" / "AdSimulation.json",
                          std::string(reinterpret_cast<const char*>(data), size));
    platform::Resources::Clear();
    platform::ads::AdSettings settings;
    try {
        settings = platform::ads::AdSettings::Load();
    } catch (const platform::LoadError&) {
        return 0;
    }
    // A placement the file does not have makes its item a bad option, as the command line says.
    try {
        settings.Override("fill=0.5,delay=2,orbis.rewardedVideo.fill=0,video=3,viewer=on");
    } catch (const std::invalid_argument&) {
        settings.Override("fill=0.5,delay=2,video=3,viewer=on");
    }
    if (!settings.Problem().empty()) __builtin_trap();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return lumbrafuzz::MutateJson(data, size, maxSize, seed);
}
