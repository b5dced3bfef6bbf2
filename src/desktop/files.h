#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Desktop {

/// With the folders above it. Throws `IoError`, which names the folder.
/// Removes the drafts in the folder that no writer holds any more: those that a killed writer left.
void RemoveStaleDraftsIn(const std::filesystem::path& folder);
void CreateFolder(const std::filesystem::path& folder);
/// None when there is no such file. Throws `IoError` when there is one that cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Durable and atomic. Throws `IoError` and leaves the earlier file as it was.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// A file that is written beside its destination and takes its place only when whole. Throws `IoError`.
class PendingFile {
public:
    /// Creates missing folders, and removes the drafts of the same destination that killed writers left.
    explicit PendingFile(std::filesystem::path destination);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    void Append(std::string_view bytes);
    void Commit();

private:
    std::filesystem::path destination;
    /// Empty once committed.
    std::string draft;
    int descriptor = -1;
};

/// An open descriptor that holds an exclusive lock, closed with the object.
class HeldLock {
public:
    ~HeldLock();
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

protected:
    HeldLock() = default;

    int descriptor = -1;
};

/// Keeps other games out of a data folder for as long as it, or its process, lives.
class FolderLock : public HeldLock {
public:
    /// Creates the folder. Throws `IoError` when that fails or another game has it.
    explicit FolderLock(const std::filesystem::path& folder);
};

/// Keeps other games out of a file, by whatever links or names they reach it, for as long as it, or its process, lives.
/// The lock is not one that SQLite takes, so it can be held on a database that SQLite has open; but closing any
/// descriptor of a file drops every POSIX lock of the process on it, SQLite's included, so the database goes first.
class FileLock : public HeldLock {
public:
    /// Creates the file when there is none. Throws `IoError` when it cannot be opened or another game has it.
    explicit FileLock(const std::filesystem::path& file);
};

}
