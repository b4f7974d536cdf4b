/*
 * Runs SQL on one SQLite connection, with prepared statements kept for reuse and transactions that
 * nest as savepoints. Query binds, steps and copies out the rows; QueryOne and Execute build on
 * it. SQL errors are not thrown: Fail logs and counts them, and inside a transaction it sets
 * _failed, which turns Query and Execute into no-ops and makes Commit roll back. A caller can
 * therefore run several statements and check the result of Commit alone. When the open fails, _db
 * stays null and calls answer with empty results, 0 or false.
 */
#include "backendsim/SqliteDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

namespace Tessaly::BackendSim {

using Platform::Log;

// Converts instead of failing: 2.9 gives 2, the text "12abc" gives 12 and "abc" gives 0. NULL
// gives 0 too, so OptionalInt is the one to use where NULL has a meaning of its own.
std::int64_t SqliteValue::Int() const {
    if (const auto* number = std::get_if<std::int64_t>(&_value)) return *number;
    if (const auto* real = std::get_if<double>(&_value)) return static_cast<std::int64_t>(*real);
    if (const auto* text = std::get_if<std::string>(&_value)) {
        std::int64_t number = 0;
        std::from_chars(text->data(), text->data() + text->size(), number);
        return number;
    }
    return 0;
}

std::string SqliteValue::Text() const {
    if (const auto* text = std::get_if<std::string>(&_value)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&_value)) return std::to_string(*number);
    // std::to_string writes six decimals, so 0.5 becomes "0.500000".
    if (const auto* real = std::get_if<double>(&_value)) return std::to_string(*real);
    return {};
}

std::optional<std::int64_t> SqliteValue::OptionalInt() const {
    if (IsNull()) return std::nullopt;
    return Int();
}

SqliteDatabase::SqliteDatabase(const std::string& path) : _path(path) {
    // SQLite would open /dev/null or a folder and make its journals beside them; the file's
    // own check refuses those first.
    std::string error;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!Platform::DataFolder::CheckFile(path, "the database", error) ||
        (!parent.empty() && !Platform::DataFolder::CreateFolders(parent.string(), error))) {
        _lastError = error;
        Log::Error("[SqliteDatabase] - Open: {0}", error);
        return;
    }
    // The server's secrets (session tickets, accounts) are for its owner alone. SQLite makes
    // its journals with the mode of the file, so a new file is made owner-only first.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // A negative fd is not treated as an error: O_EXCL gives one for a file that exists already,
    // whose mode then stays as it is. Other trouble shows up in the open below.
    if (fd >= 0) ::close(fd);
    sqlite3* db = nullptr;
    int status = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (status != SQLITE_OK) {
        _lastError = Log::Format("cannot open {0} ({1})", path, db ? sqlite3_errmsg(db) : "out of memory");
        Log::Error("[SqliteDatabase] - Open: {0}", _lastError);
        // SQLite can hand back a handle even when the open fails, and it has to be closed; closing
        // null does nothing. The message was copied before, as it belongs to the handle.
        sqlite3_close(db);
        return;
    }
    _db = db;
    // Waits up to two seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(_db, 2000);
    // The write-ahead log with synchronous FULL makes every commit durable before it returns.
    if (!ExecuteScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;")) {
        // Without these settings the ON DELETE CASCADE clauses would not work, since SQLite leaves
        // foreign keys off by default, so the database counts as not opened.
        sqlite3_close(_db);
        _db = nullptr;
    }
}

SqliteDatabase::~SqliteDatabase() {
    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // some.
    for (auto& [sql, statement] : _statements) sqlite3_finalize(statement);
    if (_db) sqlite3_close(_db);
}

bool SqliteDatabase::ExecuteScript(const char* sql) {
    if (!_db) return false;
    char* message = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : "unknown failure";
        // SQLite allocated the message, so it is freed here, after `text` took its copy.
        sqlite3_free(message);
        Fail("ExecuteScript: " + text);
        return false;
    }
    return true;
}

sqlite3_stmt* SqliteDatabase::Prepared(const char* sql) {
    // Looked up by the SQL text, and entries stay until the database is closed. Values belong in
    // parameters: written into the text, each new value would add another statement.
    auto it = _statements.find(std::string_view(sql));
    if (it != _statements.end()) return it->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        Fail(std::string("Prepare: ") + sqlite3_errmsg(_db) + " in: " + sql);
        sqlite3_finalize(statement);
        return nullptr;
    }
    _statements.emplace(sql, statement);
    return statement;
}

bool SqliteDatabase::Bind(sqlite3_stmt* statement, const std::vector<SqliteParameter>& parameters) {
    // SQLite reads an unbound parameter as NULL and runs anyway, so a wrong count is caught here.
    if (static_cast<int>(parameters.size()) != sqlite3_bind_parameter_count(statement)) {
        Fail("Bind: " + std::to_string(parameters.size()) + " values for " +
             std::to_string(sqlite3_bind_parameter_count(statement)) +
             " parameters in: " + sqlite3_sql(statement));
        return false;
    }
    for (int i = 0; i < static_cast<int>(parameters.size()); ++i) {
        const auto& value = parameters[i].Value();
        int status = SQLITE_OK;
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            status = sqlite3_bind_int64(statement, i + 1, *number);
        } else if (const auto* real = std::get_if<double>(&value)) {
            status = sqlite3_bind_double(statement, i + 1, *real);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            // Parameters count from 1, hence i + 1. SQLITE_TRANSIENT makes SQLite copy the text,
            // so the binding does not depend on how long the vector lives.
            status = sqlite3_bind_text(statement, i + 1, text->data(), static_cast<int>(text->size()),
                                       SQLITE_TRANSIENT);
        } else {
            status = sqlite3_bind_null(statement, i + 1);
        }
        if (status != SQLITE_OK) {
            Fail(std::string("Bind: ") + sqlite3_errmsg(_db));
            return false;
        }
    }
    return true;
}

std::vector<SqliteRow> SqliteDatabase::Query(const char* sql,
                                             const std::vector<SqliteParameter>& parameters) {
    std::vector<SqliteRow> rows;
    if (!_db || _failed) return rows;
    sqlite3_stmt* statement = Prepared(sql);
    if (!statement) return rows;
    if (Bind(statement, parameters)) {
        int status;
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            SqliteRow row;
            const int columns = sqlite3_column_count(statement);
            row.reserve(columns);
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(statement, c)) {
                    case SQLITE_INTEGER:
                        row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, c)));
                        break;
                    case SQLITE_FLOAT:
                        row.emplace_back(sqlite3_column_double(statement, c));
                        break;
                    case SQLITE_NULL:
                        row.emplace_back();
                        break;
                    default: {
                        // The text is fetched before its length, because fetching may convert the
                        // value and the length has to be that of the converted form. Blobs come
                        // through here too, and zero bytes inside them are kept.
                        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                        row.emplace_back(std::string(text ? text : "", sqlite3_column_bytes(statement, c)));
                    }
                }
            }
            rows.push_back(std::move(row));
        }
        if (status != SQLITE_DONE) {
            Fail(std::string("Step: ") + sqlite3_errmsg(_db) + " in: " + sql);
            // Rows read before the error are dropped, so that a partial result is not taken for a
            // complete one.
            rows.clear();
        }
    }
    // Also reached when Bind failed. The statement is kept for reuse, so it has to be back at its
    // start, with no values left over, before the next call.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rows;
}

std::optional<SqliteRow> SqliteDatabase::QueryOne(const char* sql,
                                                  const std::vector<SqliteParameter>& parameters) {
    std::vector<SqliteRow> rows = Query(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

int SqliteDatabase::Execute(const char* sql, const std::vector<SqliteParameter>& parameters) {
    if (!_db || _failed) return 0;
    const int errorsBefore = _errorCount;
    Query(sql, parameters);
    // Query returns no status, so the error count tells whether it failed. After a failure
    // sqlite3_changes would still give the number of an earlier statement.
    return _errorCount != errorsBefore ? 0 : sqlite3_changes(_db);
}

std::int64_t SqliteDatabase::LastInsertRowId() const {
    return _db ? sqlite3_last_insert_rowid(_db) : 0;
}

// Lets a caller doom the open transaction for a reason of its own; outside one it just logs and
// counts the error.
void SqliteDatabase::MarkFailed(const std::string& message) {
    Fail(message);
}

void SqliteDatabase::Fail(const std::string& where) {
    _lastError = where;
    ++_errorCount;
    Log::Error("[SqliteDatabase] - {0}", where);
    // Outside a transaction there is nothing to roll back, so nothing to poison.
    if (_depth > 0) _failed = true;
}

SqliteDatabase::Transaction::Transaction(SqliteDatabase& database) : _database(database) {
    if (!_database._db) return;
    // Savepoints nest where BEGIN does not. They share one name, and SQLite takes the latest of
    // that name, so transactions have to end in the reverse order of their start.
    if (sqlite3_exec(_database._db, "SAVEPOINT change", nullptr, nullptr, nullptr) != SQLITE_OK) {
        _database.Fail(std::string("Transaction: ") + sqlite3_errmsg(_database._db));
        return;
    }
    _open = true;
    ++_database._depth;
}

SqliteDatabase::Transaction::~Transaction() {
    // Leaving the scope without a Commit, by an early return or an exception, undoes the changes.
    if (_open) Rollback();
}

bool SqliteDatabase::Transaction::Commit() {
    if (!_open) return false;
    if (_database._failed) {
        Rollback();
        return false;
    }
    if (sqlite3_exec(_database._db, "RELEASE change", nullptr, nullptr, nullptr) != SQLITE_OK) {
        _database.Fail(std::string("Commit: ") + sqlite3_errmsg(_database._db));
        Rollback();
        return false;
    }
    _open = false;
    // The flag is cleared only when the outermost transaction ends. A failure in an inner one
    // therefore keeps the outer one from committing as well.
    if (--_database._depth == 0) _database._failed = false;
    return true;
}

void SqliteDatabase::Transaction::Rollback() {
    if (!_open) return;
    // ROLLBACK TO undoes the changes but leaves the savepoint in place; the RELEASE after it
    // removes it.
    sqlite3_exec(_database._db, "ROLLBACK TO change", nullptr, nullptr, nullptr);
    sqlite3_exec(_database._db, "RELEASE change", nullptr, nullptr, nullptr);
    _open = false;
    if (--_database._depth == 0) _database._failed = false;
}

}  // namespace Tessaly::BackendSim
