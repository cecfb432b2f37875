/*
 * Replaces a file through a temporary in the same directory, so that the final rename stays within
 * one file system and swaps the content in one step. Write fills the temporary, flushes and closes
 * it, renames it over the target and then flushes the directory; a failed write, flush, close or
 * rename unlinks the temporary and throws. createTemporary and IsTemporaryOf build on the same two
 * name constants, and RemoveLeftoverTemporaries relies on that to recognise what a crash left.
 */
#include "Tovi/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <random>
#include <stdexcept>

#include "platform/core/FileDescriptor.h"
#include "platform/core/RegularFile.h"

namespace Tovi::AtomicFile {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp";
constexpr std::size_t kTemporaryTagLength = 8;

[[noreturn]] void fail(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

void writeAll(int fd, std::string_view bytes, const std::string& name) {
    // One call may take fewer bytes than asked: if 4096 of 10000 are taken, the loop goes on with
    // the 5904 left. EINTR means that nothing was written yet, so the same call is repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            fail(errno, "can't write " + name);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Makes the rename itself durable; the new content is in place already, so a failure here
// is not worth failing the write.
void syncDirectoryOf(const std::filesystem::path& path) {
    const std::filesystem::path directory = path.has_parent_path() ? path.parent_path() : ".";
    platform::FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

std::string randomTag() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::atomic<unsigned> counter{0};
    // A generator for each thread needs no lock; the process id and the counter help to keep seeds
    // apart even where random_device repeats itself.
    thread_local std::mt19937_64 generator(std::random_device{}() ^ (std::uint64_t(::getpid()) << 32) ^
                                           counter.fetch_add(1));
    std::string tag(kTemporaryTagLength, ' ');
    // sizeof counts the terminating NUL too, so one is taken off to leave the 62 characters.
    for (char& c : tag) c = kAlphabet[generator() % (sizeof kAlphabet - 1)];
    return tag;
}

// A new file of its own beside `path`, named path + ".tmp-" + a random tag, readable and
// writable by the player alone (O_EXCL: never one that exists, whoever made it).
int createTemporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
    for (int attempt = 0;; ++attempt) {
        temporary = path.string() + std::string(kTemporaryMark) + "-" + randomTag();
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        // Only a name already taken is tried again, with a new tag, for at most 101 attempts;
        // another error returns -1 at once.
        if (fd >= 0 || errno != EEXIST || attempt == 100) return fd;
    }
}

}  // namespace

void Write(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temporary;
    {
        platform::FileDescriptor fd(createTemporary(path, temporary));
        const std::string name = temporary.string();
        if (fd.get() < 0) fail(errno, "can't create " + name);
        try {
            writeAll(fd.get(), bytes, name);
            if (::fsync(fd.get()) != 0) fail(errno, "can't flush " + name);
            // Closed explicitly, since an error that shows up only here must still prevent the
            // rename.
            if (fd.close() != 0) fail(errno, "can't close " + name);
        } catch (...) {
            ::unlink(temporary.c_str());
            throw;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first, because unlink may overwrite errno.
        const int error = errno;
        ::unlink(temporary.c_str());
        fail(error, "can't replace " + path.string());
    }
    syncDirectoryOf(path);
}

std::string Read(const std::filesystem::path& path, std::size_t limit) {
    try {
        return platform::ReadRegularFile(path, limit, "a record");
    } catch (const platform::RegularFileError& e) {
        if (e.kind() == platform::RegularFileError::Kind::TooLarge) throw std::length_error(e.what());
        throw ReadError(e.what());
    }
}

bool IsTemporaryOf(const std::filesystem::path& path, const std::filesystem::path& candidate) {
    if (candidate.parent_path() != path.parent_path()) return false;
    const std::string name = candidate.filename().string();
    // For "a.ea" the stem is "a.ea.tmp", 8 characters; a tagged name then has 8 + 1 + 8 = 17.
    const std::string stem = path.filename().string() + std::string(kTemporaryMark);
    if (!name.starts_with(stem)) return false;
    // The fixed name that earlier builds wrote through, or one of ours.
    return name.size() == stem.size() ||
           (name.size() == stem.size() + 1 + kTemporaryTagLength && name[stem.size()] == '-');
}

void RemoveLeftoverTemporaries(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::directory_iterator entries(path.has_parent_path() ? path.parent_path() : ".", error);
    // Cleaning up is best effort: a directory that can't be opened ends it without an error.
    if (error) return;
    for (const auto& entry : entries) {
        std::error_code ignored;
        if (entry.is_regular_file(ignored) && IsTemporaryOf(path, entry.path()))
            std::filesystem::remove(entry.path(), ignored);
    }
}

}  // namespace Tovi::AtomicFile
