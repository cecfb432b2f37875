/*
 * Gives the fuzz harnesses their folders, options and file helpers, and runs the game inside the
 * harness process. The work directory and the content copy are made on first use and then shared
 * by all later inputs, so a harness that overwrites a content file has to put it back itself. Play
 * empties the process-wide caches before each run, which keeps one input's assets out of the next.
 */
#include "Harness.h"

#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "game/Registration.h"
#include "platform/core/Log.h"
#include "platform/render/src/ImageAssets.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Application.h"

namespace lumbrafuzz {
namespace {

void removeWorkDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(WorkDirectory(), ignored);
}

}  // namespace

const std::filesystem::path& WorkDirectory() {
    static const std::filesystem::path directory = [] {
        // In memory where there is such a folder: the store flushes every file it writes.
        std::error_code error;
        // The error_code form yields false where the folder can't be examined, instead of
        // throwing.
        const std::filesystem::path parent =
            std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
        // mkdtemp replaces the X's in this buffer, so it must be writable and afterwards holds the
        // real name.
        std::string pattern = (parent / "lumbra-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("lumbra fuzz: cannot make a work directory");
            std::exit(1);
        }
        std::atexit(removeWorkDirectory);
        return std::filesystem::path(pattern);
    }();
    return directory;
}

const std::filesystem::path& ContentCopy() {
    static const std::filesystem::path copy = [] {
        const std::filesystem::path target = WorkDirectory() / "content";
        std::filesystem::create_directories(target);
        for (const auto& entry : std::filesystem::directory_iterator(LUMBRA_CONTENT_DIR)) {
            const std::string name = entry.path().filename().string();
            // Only these two folders are real copies. Writing through a link to anything else
            // would change the shipped content.
            if (name == "scenes" || name == "resources")
                std::filesystem::copy(entry.path(), target / name, std::filesystem::copy_options::recursive);
            else
                std::filesystem::create_directory_symlink(entry.path(), target / name);
        }
        return target;
    }();
    return copy;
}

platform::Options HeadlessOptions() {
    platform::Options options;
    options.headless = true;
    // A fixed seed, so that an input can be replayed with the same random numbers.
    options.seed = 1;
    options.dataDir = (WorkDirectory() / "data").string();
    return options;
}

int Play(platform::Options options) {
    platform::Log::quiet(true);
    // Each run loads everything from its files, as a new process would.
    platform::Resources::Clear();
    platform::ImageAssets::Clear();
    return platform::Application(std::move(options), LUMBRA_CONTENT_DIR, RegisterGameTypes).Run();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of the statement, so the file can be
    // read straight after the call.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that can't be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace lumbrafuzz
