#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>

#include "desktop/files.h"
#include "platform/preferences.h"

struct sqlite3;

namespace Desktop {

/// Preferences that are read from memory and committed to "preferences.db", one transaction at a time.
///
/// Another program may read the file at any time (a backup, a look at it with a database browser), and holds off
/// commits while it does. A commit in play waits a moment and then fails, and is tried again now and then until it goes
/// through; the last, after `Finish`, waits for much longer, since failing it would lose the sitting.
class SqlitePreferences : public Platform::Preferences {
public:
    /// Throws `IoError`, and writes nothing, when the file is damaged or unwritable or another game has the folder or
    /// the file.
    explicit SqlitePreferences(const std::filesystem::path& dataFolder);

    const Value* Find(const std::string& key) const override;
    void Set(const std::string& key, Value value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    /// Tries a failed commit again, at most once a second. Throws `IoError` as `Commit` does.
    void Pump() override;
    void Finish() override;

private:
    void CommitChanges() override;
    /// The file that the name leads to, once the faults that SQLite would not explain are ruled out.
    std::filesystem::path Inspect() const;
    void Open();
    void Load();
    void WriteChanges();

    FolderLock lock;
    std::filesystem::path file;
    /// Taken on the file that the name leads to, since two folders may share one. Released after the database closes.
    std::optional<FileLock> fileLock;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    std::chrono::steady_clock::time_point lastAttempt;
    bool isFailing = false;
    bool isFinishing = false;
    std::unordered_map<std::string, Value> values;
    /// Set or deleted since the last commit.
    std::set<std::string> changedKeys;
};

}
