#pragma once

#include <filesystem>
#include <set>

#include "desktop/files.h"
#include "platform/preferences.h"

struct sqlite3;

namespace Desktop {

/// Preferences that are read from memory and committed to "preferences.db", one transaction at a time.
class SqlitePreferences : public Platform::Preferences {
public:
    /// Throws `IoError`, and writes nothing, when the file is damaged or unwritable or another game has the folder.
    explicit SqlitePreferences(const std::filesystem::path& dataFolder);

    const Value* Find(const std::string& key) const override;
    void Set(const std::string& key, Value value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

private:
    void CommitChanges() override;
    void Open();
    void Load();
    void WriteChanges();

    FolderLock lock;
    std::filesystem::path file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    std::unordered_map<std::string, Value> values;
    /// Set or deleted since the last commit.
    std::set<std::string> changedKeys;
};

}
