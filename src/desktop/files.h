#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Desktop {

/// With the folders above it. Throws `IoError`, which names the folder.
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

/// Keeps other games out of a data folder for as long as it, or its process, lives.
class FolderLock {
public:
    /// Creates the folder. Throws `IoError` when that fails or another game has it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

}
