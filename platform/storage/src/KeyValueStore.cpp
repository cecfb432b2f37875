#include "platform/storage/KeyValueStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>

#include "Sqlite.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/KeptCopies.h"

namespace platform {

// Held through a pointer so that the store can be moved although a mutex cannot. A moved-from
// store has no Database, so its operations must not be called until another store is assigned to
// it.
struct KeyValueStore::Database {
    static std::unique_ptr<Database> Connect(const std::filesystem::path& file);
    std::optional<int> Find(std::string_view key);

    std::filesystem::path path;
    // Guards the statements as well as the connection: a prepared statement holds the bindings and
    // current row of one call at a time.
    std::mutex mutex;
    // Declared before the statements so that it is closed after they are finalized.
    sqlite::Connection connection;
    sqlite::Statement get;
    sqlite::Statement set;
    sqlite::Statement remove;
};

namespace {

// Where the store lives for a run that cannot keep it in the data directory.
const std::filesystem::path kInMemory = ":memory:";

// Another process holding the file (a second copy of the game) is waited for this long.
constexpr int kBusyTimeoutMs = 2000;

constexpr int kMostCopies = 5;
constexpr std::initializer_list<const char*> kJournals = {"-journal", "-wal", "-shm"};

// Moves the file, and the journal files that belong to it, to a free one of the ".corrupt"
// names (the first and the latest are kept); the note names a copy dropped to make room.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& note) {
    const std::filesystem::path first = file.string() + ".corrupt";
    KeptCopy kept;
    try {
        kept = MakeRoomForCopy(first, kMostCopies, kJournals);
    } catch (const std::filesystem::filesystem_error& e) {
        throw std::runtime_error("cannot keep the damaged store " + file.string() + ": " + e.code().message());
    }
    note = DroppedCopyNote(kept);
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const std::filesystem::path from = file.string() + suffix;
        const std::filesystem::path to = kept.copy.string() + suffix;
        std::error_code error;
        if (!std::filesystem::exists(from, error)) continue;
        std::filesystem::rename(from, to, error);
        if (error)
            throw std::runtime_error("cannot move the damaged store " + from.string() + " to " + to.string() +
                                     ": " + error.message());
    }
    return kept.copy;
}

// The store is the player's alone, and is never reached through a link: one planted in the data
// directory would have the game write into a file elsewhere. A store of an earlier build,
// readable by everyone, is made private.
void Prepare(const std::filesystem::path& file) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) == 0) {
        if (S_ISLNK(status.st_mode))
            throw std::runtime_error(file.string() +
                                     " is a symbolic link: the store is not opened through it, and the file it "
                                     "points to is left as it is");
        if (S_ISREG(status.st_mode) && (status.st_mode & 077) != 0) ::chmod(file.c_str(), 0600);
        return;
    }
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}

// The integrity check lists every problem on a line of its own; the log takes one short line.
std::string Summary(std::string_view verdict) {
    // A verdict of 200 characters is cut to 160 and gets "...", 163 in all; one of exactly 160 is
    // kept whole.
    constexpr std::size_t kLongest = 160;
    std::string summary(verdict.substr(0, kLongest));
    std::replace(summary.begin(), summary.end(), '\n', ' ');
    if (verdict.size() > kLongest) summary += "...";
    return summary;
}

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    // A null pointer would bind SQL NULL, and an empty view may hold one.
    const char* text = key.empty() ? "" : key.data();
    // The key is ?1 in all three statements. Its length is passed because a view need not end in a
    // null character. SQLITE_STATIC makes SQLite keep the pointer without copying, so the key's
    // text must stay alive until the caller's ResetOnExit clears the binding.
    sqlite::Check(sqlite3_bind_text64(statement, 1, text, key.size(), SQLITE_STATIC, SQLITE_UTF8),
                  sqlite3_db_handle(statement), "binding a key");
}

}  // namespace

std::unique_ptr<KeyValueStore::Database> KeyValueStore::Database::Connect(const std::filesystem::path& file) {
    if (file != kInMemory) Prepare(file);
    auto database = std::make_unique<Database>();
    database->path = file;
    database->connection = sqlite::Open(file);
    sqlite3* connection = database->connection.get();
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    // A rollback journal synced on every commit: the file alone is whole after each write.
    sqlite::Execute(connection, "PRAGMA journal_mode = DELETE");
    sqlite::Execute(connection, "PRAGMA synchronous = FULL");
    {
        const sqlite::Statement check = sqlite::Prepare(connection, "PRAGMA quick_check");
        const int result = sqlite3_step(check.get());
        sqlite::Check(result, connection, "checking the file");
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (result != SQLITE_ROW || !verdict || std::string_view(verdict) != "ok")
            throw sqlite::CorruptError(file.string() +
                                       ": damaged: " + Summary(verdict ? verdict : "no verdict"));
    }
    sqlite::Execute(connection,
                    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)");
    database->get = sqlite::Prepare(connection, "SELECT value FROM kv WHERE key = ?1");
    database->set = sqlite::Prepare(
        connection, "INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2");
    database->remove = sqlite::Prepare(connection, "DELETE FROM kv WHERE key = ?1");
    return database;
}

// An absent key gives nullopt rather than a number, so a stored 0 stays distinct from no entry:
// with a default of 5, GetInt returns 0 for the first and 5 for the second.
std::optional<int> KeyValueStore::Database::Find(std::string_view key) {
    std::lock_guard lock(mutex);
    sqlite3_stmt* statement = get.get();
    // Declared after the lock and so destroyed before it: the statement is reset while the mutex
    // is still held. SetInt and DeleteKey rely on the same order.
    const sqlite::ResetOnExit reset(statement);
    BindKey(statement, key);
    const int result = sqlite3_step(statement);
    sqlite::Check(result, connection.get(), "reading a key");
    if (result != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int(statement, 0);
}

KeyValueStore::KeyValueStore(std::unique_ptr<Database> database) : database_(std::move(database)) {}
KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;
KeyValueStore& KeyValueStore::operator=(KeyValueStore&&) noexcept = default;
KeyValueStore::~KeyValueStore() = default;

KeyValueStore KeyValueStore::Open(const std::filesystem::path& file) {
    try {
        return KeyValueStore(Database::Connect(file));
    } catch (const sqlite::BusyError&) {
        throw std::runtime_error(file.string() + " is held by another program, still after " +
                                 std::to_string(kBusyTimeoutMs / 1000) + " seconds (database is locked)");
    } catch (const sqlite::CorruptError& error) {
        std::string note;
        const std::filesystem::path aside = MoveAside(file, note);
        Log::Warning("damaged key-value store moved to " + aside.string() + ", starting an empty one: " +
                     error.what() + note);
    }
    return KeyValueStore(Database::Connect(file));
}

KeyValueStore KeyValueStore::Open() {
    return Open(DataDirectory::path() / kDefaultFileName);
}

KeyValueStore& KeyValueStore::main() {
    static KeyValueStore store = [] {
        try {
            return Open();
        } catch (const std::runtime_error& error) {
            DataDirectory::CannotSave(error.what());
            return KeyValueStore(Database::Connect(kInMemory));
        }
    }();
    return store;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    return database_->Find(key).value_or(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return database_->Find(key).has_value();
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    {
        std::lock_guard lock(database_->mutex);
        sqlite3_stmt* statement = database_->set.get();
        const sqlite::ResetOnExit reset(statement);
        BindKey(statement, key);
        sqlite::Check(sqlite3_bind_int(statement, 2, value), database_->connection.get(), "binding a value");
        sqlite::Check(sqlite3_step(statement), database_->connection.get(), "writing a key");
    }
    if (Trace::enabled()) Trace::Emit("kv", {{"op", "set"}, {"key", std::string(key)}, {"value", value}});
}

void KeyValueStore::DeleteKey(std::string_view key) {
    {
        std::lock_guard lock(database_->mutex);
        sqlite3_stmt* statement = database_->remove.get();
        const sqlite::ResetOnExit reset(statement);
        BindKey(statement, key);
        sqlite::Check(sqlite3_step(statement), database_->connection.get(), "deleting a key");
    }
    if (Trace::enabled()) Trace::Emit("kv", {{"op", "delete"}, {"key", std::string(key)}});
}

// The path as it was given to Open; the reference lasts as long as the Database behind it.
const std::filesystem::path& KeyValueStore::path() const {
    return database_->path;
}

}  // namespace platform
