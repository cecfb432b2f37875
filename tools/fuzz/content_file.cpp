// libFuzzer harness of the authored content: the input's first line names a scene, template or
// configuration asset file of the shipped content ("scenes/Round.json", "resources/NoteUp.prefab.json",
// "resources/Audio.json"), the rest is that file's text. It replaces the file in a copy of the
// content, and the game loads the scene that uses it and plays it headless for a few seconds with
// the player bot, as `lumbra --headless --autoplay` does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Harness.h"
#include "JsonMutator.h"

namespace {

std::vector<std::string> files;  // every scene and resource file, relative to the content

// The scene a file takes part in.
std::string sceneOf(const std::string& file) {
    if (file.starts_with("scenes/") && file != "scenes/build.json")
        return std::filesystem::path(file).stem().string();
    return file.find("Note2p") != std::string::npos ? "Round2p" : "Round";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const char* folder : {"scenes", "resources"})
        for (const auto& entry : std::filesystem::directory_iterator(lumbrafuzz::ContentCopy() / folder))
            files.push_back(std::string(folder) + "/" + entry.path().filename().string());
    std::ranges::sort(files);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    if (newline == std::string_view::npos) return 0;
    const std::string named(input.substr(0, newline));
    // A name that is no file of the content stands for one of them.
    const std::string file =
        std::ranges::find(files, named) != files.end() ? named : files[std::hash<std::string>{}(named) % files.size()];
    const std::filesystem::path path = lumbrafuzz::ContentCopy() / file;
    const std::string original = lumbrafuzz::ReadFile(path);
    lumbrafuzz::WriteFile(path, std::string(input.substr(newline + 1)));

    platform::Options options = lumbrafuzz::HeadlessOptions();
    options.contentDir = lumbrafuzz::ContentCopy().string();
    options.scene = sceneOf(file);
    options.seconds = 3;
    options.autoplay = true;
    lumbrafuzz::Play(options);

    lumbrafuzz::WriteFile(path, original);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    if (newline == std::string_view::npos) return lumbrafuzz::MutateJson(data, size, maxSize, seed);
    return lumbrafuzz::MutateJson(data, size, maxSize, seed, newline + 1);
}
