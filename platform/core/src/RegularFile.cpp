/*
 * Opens and reads files while refusing anything but a regular file. The type is checked on the
 * open descriptor and not on the path, so the file that was checked is the one that is read.
 * ReadRegularFile adds a size limit, tested against the reported size and again for each chunk.
 * Failures are thrown as RegularFileError, with a kind that tells them apart.
 */
#include "platform/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/core/FileDescriptor.h"

namespace platform {
namespace {

[[noreturn]] void failed(const char* doing, const std::filesystem::path& path) {
    // Saved first, since building the message may change errno. For the same reason this must be
    // called straight after the failing call.
    const int error = errno;
    throw RegularFileError(RegularFileError::Kind::CannotOpen, error,
                           std::string(doing) + path.string() + ": " + std::strerror(error));
}

[[noreturn]] void tooLarge(std::string text) {
    throw RegularFileError(RegularFileError::Kind::TooLarge, 0, text);
}

}  // namespace

std::string DescribeFileType(unsigned mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

namespace {

// As OpenRegularFile, with what the file's status said when it was opened.
int openRegular(const std::filesystem::path& path, struct stat& status) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) failed("can't open ", path);
    if (::fstat(fd.get(), &status) != 0) failed("can't read ", path);
    if (!S_ISREG(status.st_mode))
        throw RegularFileError(RegularFileError::Kind::NotRegular, 0,
                               path.string() + " is " + DescribeFileType(status.st_mode) + ", not a regular file",
                               DescribeFileType(status.st_mode));
    // Non-blocking mode was needed only for the open. It is cleared for later reads, while the
    // other status flags are kept.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) failed("can't read ", path);
    // The caller now owns the descriptor and has to close it.
    return fd.release();
}

}  // namespace

int OpenRegularFile(const std::filesystem::path& path) {
    struct stat status {};
    return openRegular(path, status);
}

std::string ReadRegularFile(const std::filesystem::path& path, std::size_t limit, std::string_view what) {
    struct stat status {};
    FileDescriptor fd(openRegular(path, status));
    // Tested before the reserve, so an oversized file is refused before memory is set aside for
    // it. A file of exactly limit bytes is accepted.
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
        tooLarge("the file holds " + std::to_string(status.st_size) + " bytes, more than the " +
                 std::to_string(limit) + " " + std::string(what) + " may");
    std::string content;
    content.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    // The loop ends when read reports the end, not at st_size, so a file whose reported size is 0
    // but which yields data is still read whole.
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            // A signal interrupted the call before any data arrived, so it is simply repeated.
            if (errno == EINTR) continue;
            failed("can't read ", path);
        }
        if (got == 0) return content;
        // A file that grows while it is read is held to the same cap.
        if (content.size() + static_cast<std::size_t>(got) > limit)
            tooLarge("the file holds more than the " + std::to_string(limit) + " bytes " + std::string(what) +
                     " may");
        content.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace platform
