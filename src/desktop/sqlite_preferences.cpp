#include "desktop/sqlite_preferences.h"

#include <sqlite3.h>
#include <unistd.h>

#include <limits>

#include <fmt/format.h>

namespace Desktop {
namespace {

using Base::IoError;
using Value = Platform::Preferences::Value;

/// Long enough for someone who is looking at the file with another program to finish a query.
constexpr int BusyMilliseconds = 250;

/// One prepared statement. Its failures carry the database's own words.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool NextRow() {
        const int result = sqlite3_step(statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
        return result == SQLITE_ROW;
    }
    void Run() {
        NextRow();
        sqlite3_reset(statement);
    }

    void Bind(int index, int32_t number) { Check(sqlite3_bind_int(statement, index, number)); }
    void Bind(int index, float number) { Check(sqlite3_bind_double(statement, index, number)); }
    /// The text must live until `Run`.
    void Bind(int index, const std::string& text) {
        Check(sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    std::string Text(int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : "";
    }
    Value Column(int column) {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(statement, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
            // SQLite stores not-a-number as null.
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
            default: return Text(column);
        }
    }

private:
    void Check(int result) {
        if (result != SQLITE_OK) throw IoError(sqlite3_errmsg(database));
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

void Execute(sqlite3* database, const char* sql) { Statement(database, sql).Run(); }

std::string Query(sqlite3* database, const char* sql) {
    Statement statement(database, sql);
    return statement.NextRow() ? statement.Text(0) : "";
}

}

SqlitePreferences::SqlitePreferences(const std::filesystem::path& dataFolder)
    : lock(dataFolder), file(absolute(dataFolder / "preferences.db")), database(nullptr, sqlite3_close) {
    try {
        Open();
        Load();
    } catch (const IoError& error) {
        throw IoError(fmt::format("Cannot use the saved game {}: {}", file.string(), error.what()));
    }
}

void SqlitePreferences::Open() {
    // The journal is made beside the file, so a commit needs the folder too.
    if (access(file.parent_path().c_str(), W_OK) != 0) throw IoError("its folder is not writable");
    // SQLite would say no more than "disk I/O error" of a pipe, a device or a folder.
    if (std::error_code error; exists(file, error) && !is_regular_file(file, error)) throw IoError("it is not a file");
    // SQLite takes a file of one byte for an empty database, and would overwrite it.
    if (std::error_code error; file_size(file, error) == 1) throw IoError("the file is damaged");

    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    database.reset(opened);
    if (result != SQLITE_OK) throw IoError(sqlite3_errstr(result));
    if (sqlite3_db_readonly(opened, "main")) throw IoError("the file is not writable");
    sqlite3_busy_timeout(opened, BusyMilliseconds);
    if (Query(opened, "PRAGMA integrity_check(1)") != "ok") throw IoError("the file is damaged");

    Execute(opened, "PRAGMA synchronous = EXTRA");
    // The value has no declared type, so each row keeps the kind it was given.
    if (Query(opened, "SELECT count(*) FROM sqlite_master") == "0") {
        Execute(opened, "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value)");
    }
}

void SqlitePreferences::Load() {
    Statement rows(database.get(), "SELECT key, value FROM preferences");
    while (rows.NextRow()) values[rows.Text(0)] = rows.Column(1);
}

const Value* SqlitePreferences::Find(const std::string& key) const {
    const auto found = values.find(key);
    return found != values.end() ? &found->second : nullptr;
}

void SqlitePreferences::Set(const std::string& key, Value value) {
    if (const Value* current = Find(key); current && *current == value) return;
    values[key] = std::move(value);
    changedKeys.insert(key);
}

void SqlitePreferences::DeleteKey(const std::string& key) {
    if (values.erase(key)) changedKeys.insert(key);
}

void SqlitePreferences::DeleteAll() {
    for (const auto& entry : values) changedKeys.insert(entry.first);
    values.clear();
}

void SqlitePreferences::CommitChanges() {
    if (changedKeys.empty()) return;
    try {
        Execute(database.get(), "BEGIN IMMEDIATE");
        WriteChanges();
        Execute(database.get(), "COMMIT");
    } catch (const IoError& error) {
        // Some failures have rolled back already, and then this one fails harmlessly.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw IoError(fmt::format("Cannot save to {}: {}", file.string(), error.what()));
    }
    changedKeys.clear();
}

void SqlitePreferences::WriteChanges() {
    Statement store(database.get(), "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
    Statement remove(database.get(), "DELETE FROM preferences WHERE key = ?");
    for (const std::string& key : changedKeys) {
        const Value* value = Find(key);
        Statement& statement = value ? store : remove;
        statement.Bind(1, key);
        if (value) std::visit([&](const auto& content) { statement.Bind(2, content); }, *value);
        statement.Run();
    }
}

}
