// libFuzzer harness of scripts: the input is a script's text. One that parses drives a headless
// run of one of the game's scenes for a few seconds, as `lumbra --headless --script FILE` does.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Harness.h"
#include "platform/core/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        platform::Script::Parse(text, "fuzz.script");
    } catch (const platform::ScriptError&) {
        return 0;
    }
    const std::filesystem::path file = lumbrafuzz::WorkDirectory() / "fuzz.script";
    lumbrafuzz::WriteFile(file, text);
    // Every scene of the build list, as the game reads it.
    static const std::vector<std::string> scenes =
        nlohmann::json::parse(lumbrafuzz::ReadFile(std::filesystem::path(LUMBRA_CONTENT_DIR) / "scenes" / "build.json"))
            .at("scenes");
    platform::Options options = lumbrafuzz::HeadlessOptions();
    options.scene = scenes[std::hash<std::string>{}(text) % scenes.size()];
    options.script = file.string();
    options.seconds = 3;
    lumbrafuzz::Play(options);
    return 0;
}
