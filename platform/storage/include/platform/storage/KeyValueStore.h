#pragma once
// Integers stored under text keys in an SQLite file, each write on disk before it returns.
#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

class KeyValueStore {
public:
    static constexpr std::string_view kDefaultFileName = "prefs.sqlite";

    // Opens the store at `file`, creating it for the player alone when missing. A file that is
    // not a readable database is moved aside to `file` + ".corrupt" (then ".corrupt.2", ...; see
    // KeptCopies: the first and the latest are kept), with a log line, and a new store is started
    // in its place. A symbolic link is refused, and what it points to left alone. Other failures
    // throw std::runtime_error naming the file.
    static KeyValueStore Open(const std::filesystem::path& file);
    // Opens kDefaultFileName in the data directory.
    static KeyValueStore Open();
    // The process-wide store that the game uses, opened in the data directory on first use;
    // a data directory set later does not move it. When it cannot be opened (no usable data
    // directory, a link in its place, held by another program for longer than the store waits)
    // the game says once that it cannot save, and keeps what it stores for this run only.
    static KeyValueStore& main();

    KeyValueStore(KeyValueStore&&) noexcept;
    KeyValueStore& operator=(KeyValueStore&&) noexcept;
    ~KeyValueStore();

    // The operations may be called from any thread. A failing disk throws std::runtime_error.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    // Deleting a key that is not there is not an error.
    void DeleteKey(std::string_view key);

    const std::filesystem::path& path() const;

private:
    struct Database;
    explicit KeyValueStore(std::unique_ptr<Database> database);

    std::unique_ptr<Database> database_;
};

}  // namespace platform
