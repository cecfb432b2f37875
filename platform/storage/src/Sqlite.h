#pragma once
// Owning handles and checked calls over the SQLite C interface, for the storage module's own use.
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace platform::sqlite {

struct CloseConnection {
    void operator()(sqlite3* connection) const;
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// The file holds something other than a sound database.
class CorruptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another connection holds the file for longer than the busy timeout.
class BusyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws for a `result` other than OK, ROW or DONE: CorruptError when the file is damaged or is not
// a database, BusyError when it stays locked, else std::runtime_error; all name the file and say
// what was being done.
void Check(int result, sqlite3* connection, const char* doing);

// Opens `file` for reading and writing, creating it when missing; never through a symbolic link.
Connection Open(const std::filesystem::path& file);
void Execute(sqlite3* connection, const char* sql);
Statement Prepare(sqlite3* connection, const char* sql);

// Resets a statement and clears its bindings at the end of the scope, so that it keeps neither a
// lock on the file nor a pointer to the caller's text.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;
    ~ResetOnExit();

private:
    sqlite3_stmt* statement_;
};

}  // namespace platform::sqlite
