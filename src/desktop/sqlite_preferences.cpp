#include "desktop/sqlite_preferences.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <limits>

#include <fmt/format.h>

#include "engine/scene/logger.h"
#include "engine/scene/runtime.h"

namespace Desktop {
namespace {

using Base::IoError;
using Value = Platform::Preferences::Value;

/// Long enough for someone who is looking at the file with another program to finish a query, short enough not to stop
/// the game for long.
constexpr int BusyMilliseconds = 250;
/// At quit there is no later attempt: long enough for a backup to finish, or the player to close the other program.
constexpr int QuitBusyMilliseconds = 30'000;
constexpr auto RetryInterval = std::chrono::seconds(1);

/// What went wrong, in the game's words where SQLite's would puzzle a player.
std::string Reason(sqlite3* database, int result) {
    int error = sqlite3_system_errno(database);
    // SQLite keeps that of a failed write with the file, not the connection.
    if (error == 0 && database) sqlite3_file_control(database, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    switch (result & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "another program is using the file";
        case SQLITE_CANTOPEN:
            return error ? fmt::format("the file cannot be opened: {}", std::strerror(error))
                         : "the file cannot be opened";
        // Such as "File too large" when the process may write no more.
        case SQLITE_IOERR: return error ? std::strerror(error) : sqlite3_errmsg(database);
        default: return sqlite3_errmsg(database);
    }
}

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

    /// In UTF-8 whatever the file's own encoding, and byte for byte as stored when that is UTF-8.
    std::string Text(int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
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
        if (result != SQLITE_OK) throw IoError(Reason(database, result));
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

void Execute(sqlite3* database, const char* sql) { Statement(database, sql).Run(); }

std::string Query(sqlite3* database, const char* sql) {
    Statement statement(database, sql);
    return statement.NextRow() ? statement.Text(0) : "";
}

/// In the log, which the player sees, unlike the errors that are caught.
void Tell(Engine::LogType type, const std::string& message) {
    if (Engine::Runtime::Exists()) Engine::Slot<Engine::Logger>().Log(type, "Saving", message);
}

}

SqlitePreferences::SqlitePreferences(const std::filesystem::path& dataFolder)
    : lock(dataFolder), file(absolute(dataFolder / "preferences.db")), database(nullptr, sqlite3_close) {
    const auto inTheGamesWords = [this](auto step) {
        try {
            step();
        } catch (const IoError& error) {
            throw IoError(fmt::format("Cannot use the saved game {}: {}", file.string(), error.what()));
        }
    };
    std::filesystem::path resolved;
    inTheGamesWords([&] { resolved = Inspect(); });
    fileLock.emplace(resolved);
    inTheGamesWords([this] {
        Open();
        Load();
    });
}

std::filesystem::path SqlitePreferences::Inspect() const {
    // The journal is made beside the file, so a commit needs the folder too.
    if (access(file.parent_path().c_str(), W_OK) != 0) throw IoError("its folder is not writable");
    // SQLite says no more than "unable to open database file" of the faults below.
    std::error_code error;
    if (is_symlink(file, error)) {
        std::error_code broken;
        (void)canonical(file, broken);
        if (broken == std::errc::too_many_symbolic_link_levels)
            throw IoError("it is a link that leads round in a circle");
        if (broken)
            throw IoError(fmt::format("it is a link to {}, which is not there", read_symlink(file, error).string()));
    }
    const std::filesystem::path resolved = weakly_canonical(file, error);
    if (error) throw IoError(std::strerror(error.value()));
    // SQLite refuses a path whose journal's would not fit its limit.
    if (const size_t longest = sqlite3_vfs_find(nullptr)->mxPathname - std::strlen("-journal");
        resolved.native().size() > longest) {
        throw IoError(fmt::format("its path is longer than the {} characters that a saved game's may have", longest));
    }
    // SQLite would say no more than "disk I/O error" of a pipe, a device or a folder.
    if (exists(file, error) && !is_regular_file(file, error)) throw IoError("it is not a file");
    if (exists(file, error) && access(file.c_str(), R_OK) != 0) throw IoError("the file cannot be read");
    // SQLite takes a file of one byte for an empty database, and would overwrite it.
    if (file_size(file, error) == 1) throw IoError("the file is damaged");
    // A journal is rolled back at the first read, so one that cannot be read is as bad as the file.
    if (const std::filesystem::path journal = resolved.string() + "-journal";
        exists(journal, error) && access(journal.c_str(), R_OK | W_OK) != 0) {
        throw IoError(fmt::format("its journal {} cannot be opened", journal.string()));
    }
    return resolved;
}

void SqlitePreferences::Open() {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    database.reset(opened);
    if (result != SQLITE_OK) throw IoError(Reason(opened, result));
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

void SqlitePreferences::Pump() {
    if (isFailing && std::chrono::steady_clock::now() - lastAttempt >= RetryInterval) Commit();
}

void SqlitePreferences::Finish() {
    isFinishing = true;
    sqlite3_busy_timeout(database.get(), QuitBusyMilliseconds);
}

void SqlitePreferences::CommitChanges() {
    if (changedKeys.empty()) return;
    lastAttempt = std::chrono::steady_clock::now();
    try {
        Execute(database.get(), "BEGIN IMMEDIATE");
        WriteChanges();
        Execute(database.get(), "COMMIT");
    } catch (const IoError& error) {
        // Some failures have rolled back already, and then this one fails harmlessly.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        const std::string message = fmt::format("Cannot save to {}: {}", file.string(), error.what());
        // Each failure is reported where it is caught. The player hears of the first and of the end of them, and of
        // one at quit from the host, since there is no later attempt.
        if (!std::exchange(isFailing, true) && !isFinishing) {
            Tell(Engine::LogType::Warning, message + "; the game will try again");
        }
        throw IoError(message);
    }
    changedKeys.clear();
    if (std::exchange(isFailing, false)) Tell(Engine::LogType::Log, "Saved to " + file.string() + " again");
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
