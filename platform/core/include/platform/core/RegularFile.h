#pragma once
// Files the game reads whole (records, scripts, content, settings): only regular files, opened
// without waiting, so that a FIFO, a device or a socket in a file's place is refused at once
// instead of holding the game, and never more than a cap of bytes, named in the refusal.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class RegularFileError : public std::runtime_error {
public:
    enum class Kind {
        CannotOpen,  // missing, not permitted, an I/O error
        NotRegular,  // a folder, a FIFO, a device, a socket
        TooLarge,    // more bytes than the cap
    };
    RegularFileError(Kind kind, int error, const std::string& what, std::string type = {})
        : std::runtime_error(what), kind_(kind), error_(error), type_(std::move(type)) {}
    Kind kind() const { return kind_; }
    // The errno of a failed open or read, else 0.
    int error() const { return error_; }
    // What a file that is not regular is ("a folder", "a FIFO"), else empty.
    const std::string& type() const { return type_; }

private:
    Kind kind_;
    int error_;
    std::string type_;
};

// What a file is, for its refusal: "a folder", "a FIFO", "a character device", ...
std::string DescribeFileType(unsigned mode);

// The whole file, which must be a regular file of at most `limit` bytes. `what` names the cap
// in the refusal: "the file holds 20971520 bytes, more than the 16777216 a script may". Throws
// RegularFileError, whose text names the file (but for TooLarge, which says only the sizes).
std::string ReadRegularFile(const std::filesystem::path& path, std::size_t limit, std::string_view what);

// Opens a regular file for reading without blocking (the descriptor is set back to blocking
// reads), or throws as ReadRegularFile does. The caller closes the descriptor.
int OpenRegularFile(const std::filesystem::path& path);

}  // namespace platform
