/*
 * Wraps SQLite handles in owning pointers and turns result codes into exceptions. Open yields the
 * connection that the other calls borrow; Execute and Prepare pass their results through Check,
 * while Open throws by itself. A Check must directly follow the call it judges, since the message
 * text comes from the connection's latest error.
 */
#include "Sqlite.h"

#include <string>

namespace platform::sqlite {

// The v2 close lets statements outlive the connection: SQLite defers the real close until the last
// one is finalized.
void CloseConnection::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void Check(int result, sqlite3* connection, const char* doing) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    const char* file = connection ? sqlite3_db_filename(connection, "main") : nullptr;
    const std::string message = std::string(file ? file : "database") + ": " + doing + ": " +
                                (connection ? sqlite3_errmsg(connection) : sqlite3_errstr(result));
    // Extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // SQLITE_BUSY.
    const int primary = result & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) throw CorruptError(message);
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) throw BusyError(message);
    throw std::runtime_error(message);
}

Connection Open(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    // A handle comes back even when opening fails, and has to be closed either way.
    Connection connection(raw);
    if (result != SQLITE_OK) {
        const char* reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(result);
        // Copies the reason before unwinding closes the handle that owns its text.
        throw std::runtime_error(file.string() + ": cannot open: " + reason);
    }
    sqlite3_extended_result_codes(raw, 1);
    return connection;
}

void Execute(sqlite3* connection, const char* sql) {
    Check(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), connection, sql);
}

Statement Prepare(sqlite3* connection, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    // Compiles only the first statement in `sql`; any text after it is ignored.
    const int result = sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Statement statement(raw);
    Check(result, connection, sql);
    return statement;
}

ResetOnExit::~ResetOnExit() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

}  // namespace platform::sqlite
