#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Tessaly::BackendSim {

// One column value of a result row.
class SqliteValue {
public:
    SqliteValue() = default;
    explicit SqliteValue(std::int64_t value) : _value(value) {}
    explicit SqliteValue(double value) : _value(value) {}
    explicit SqliteValue(std::string value) : _value(std::move(value)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    // Null reads as 0 or the empty text; a number reads as its text and the other way round.
    std::int64_t Int() const;
    std::string Text() const;
    std::optional<std::int64_t> OptionalInt() const;

private:
    std::variant<std::monostate, std::int64_t, double, std::string> _value;
};

using SqliteRow = std::vector<SqliteValue>;

// A value bound to a statement's "?" parameter: null, a whole number, a real or a text.
class SqliteParameter {
public:
    SqliteParameter(std::nullptr_t) {}
    SqliteParameter(int value) : _value(static_cast<std::int64_t>(value)) {}
    SqliteParameter(unsigned value) : _value(static_cast<std::int64_t>(value)) {}
    SqliteParameter(std::int64_t value) : _value(value) {}
    SqliteParameter(bool value) : _value(static_cast<std::int64_t>(value ? 1 : 0)) {}
    SqliteParameter(double value) : _value(value) {}
    SqliteParameter(std::string value) : _value(std::move(value)) {}
    SqliteParameter(std::string_view value) : _value(std::string(value)) {}
    SqliteParameter(const char* value) : _value(std::string(value)) {}
    template <typename T>
    SqliteParameter(const std::optional<T>& value) {
        if (value) *this = SqliteParameter(*value);
    }

    const std::variant<std::monostate, std::int64_t, double, std::string>& Value() const { return _value; }

private:
    std::variant<std::monostate, std::int64_t, double, std::string> _value;
};

// The local backend's SQLite file, opened with a write-ahead log and synchronous FULL, so a
// change is on disk when its transaction has committed.
//
// Every statement is a fixed SQL text with "?" parameters, prepared once and kept; values are
// only ever bound, never written into the text. Results are read to the end before the call
// returns, so a caller never holds a running statement.
//
// Failures are sticky: the first failing step marks the database failed until the outermost
// Transaction ends, and that transaction then rolls back instead of committing. Reads after a
// failure answer nothing. Main thread only.
class SqliteDatabase {
public:
    // Opens or creates the file, and the missing folders above it, all owner-only; a folder,
    // a device or a place the game cannot write in is refused. Check IsOpen (and LastError).
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    bool IsOpen() const { return _db != nullptr; }
    const std::string& Path() const { return _path; }

    // Runs fixed SQL without parameters (the schema). False on failure.
    bool ExecuteScript(const char* sql);

    // Runs one statement with its parameters; the rows it returns.
    std::vector<SqliteRow> Query(const char* sql, const std::vector<SqliteParameter>& parameters = {});
    // The first row, or nothing.
    std::optional<SqliteRow> QueryOne(const char* sql, const std::vector<SqliteParameter>& parameters = {});
    // Runs one statement that returns no rows; the number of rows it changed.
    int Execute(const char* sql, const std::vector<SqliteParameter>& parameters = {});
    std::int64_t LastInsertRowId() const;

    bool Failed() const { return _failed; }
    const std::string& LastError() const { return _lastError; }
    // Marks the running transaction failed, as a failing step does.
    void MarkFailed(const std::string& message);

    // One change: a savepoint, nested inside any running one. The outermost one is the
    // transaction: its Commit is durable when it returns true. A scope that ends without
    // Commit, or commits while the database is failed, rolls back everything it did.
    class Transaction {
    public:
        explicit Transaction(SqliteDatabase& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        bool Commit();
        void Rollback();

    private:
        SqliteDatabase& _database;
        bool _open = false;
    };

private:
    sqlite3_stmt* Prepared(const char* sql);
    bool Bind(sqlite3_stmt* statement, const std::vector<SqliteParameter>& parameters);
    void Fail(const std::string& where);

    std::string _path;
    sqlite3* _db = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> _statements;
    int _depth = 0;
    bool _failed = false;
    int _errorCount = 0;
    std::string _lastError;
};

}  // namespace Tessaly::BackendSim
