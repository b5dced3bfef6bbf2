#pragma once

#include <iosfwd>
#include <optional>

#include "base/bytes.h"
#include "base/enumeration.h"
#include "base/errors.h"
#include "framework/content/io/paths.h"

// Blocking file work for any thread. What fails throws `IoError`, or `FileNotFoundError` when something is missing.
namespace Zelvoran::Io {

/// A missing file, as `Copy` and the attribute calls tell it. The other calls throw the plain `FileNotFoundError`.
class FileNotFoundException : public Base::FileNotFoundError {
public:
    explicit FileNotFoundException(const Base::FileNotFoundError& error) : FileNotFoundError(error) {}
};

/// Only `ReadOnly` can be changed here, and only it, `Hidden`, `Directory` and `Normal` are ever reported.
enum class FileAttributes {
    ReadOnly = 1,
    Hidden = 2,
    System = 4,
    Directory = 16,
    Archive = 32,
    Device = 64,
    Normal = 128,
    Temporary = 256,
    SparseFile = 512,
    ReparsePoint = 1024,
    Compressed = 2048,
    Offline = 4096,
    NotContentIndexed = 8192,
    Encrypted = 16384
};
FLAG_OPERATORS(FileAttributes)

/// Whole files and streams by typed path. Text is UTF-8.
class File {
public:
    static std::ifstream OpenRead(const SystemPath& path);
    /// Writes from the start and keeps what it does not overwrite.
    static std::ofstream OpenWrite(const SystemPath& path);
    static std::ofstream CreateText(const SystemPath& path);
    static std::ofstream AppendText(const SystemPath& path);

    static Base::Bytes ReadAllBytes(const SystemPath& path);
    /// Skips a byte-order mark.
    static std::string ReadAllText(const SystemPath& path);
    static void WriteAllBytes(const SystemPath& path, Base::ByteView bytes);
    static void WriteAllText(const SystemPath& path, std::string_view text);
    static void AppendAllText(const SystemPath& path, std::string_view text);

    /// False for a directory.
    static bool Exists(const SystemPath& path);
    /// A missing file is no error.
    static void Delete(const SystemPath& path);
    /// Fails when the destination exists.
    static void Move(const SystemPath& sourcePath, const SystemPath& destinationPath);
    /// In one step, so that no reader sees half a file. The destination must exist.
    static void Replace(const SystemPath& sourcePath, const SystemPath& destinationPath,
                        const std::optional<SystemPath>& destinationBackupPath = {});
    static void Copy(const SystemPath& sourcePath, const SystemPath& destinationPath, bool overwrite);

    static FileAttributes GetAttributes(const SystemPath& path);
    static void SetAttributes(const SystemPath& path, FileAttributes attributes);

private:
    static FileAttributes AttributesOf(const SystemPath& path);
    static void ChangeAttributes(const SystemPath& path, FileAttributes attributes);
};

/// Folders by typed path.
class Directory {
public:
    enum class SearchOption { AllDirectories, TopDirectoryOnly };

    static bool Exists(const SystemPath& path);
    /// Both create missing parents, and accept a folder that is there already.
    static void CreateDirectory(const SystemPath& path);
    static void EnsureExists(const SystemPath& path) { CreateDirectory(path); }
    static void Delete(const SystemPath& path, bool recursive = false);

    /// Sorted. The pattern's "*" and "?" match within a name.
    static std::vector<SystemPath> GetDirectories(const SystemPath& path, const std::string& searchPattern = "*",
                                                  SearchOption searchOption = SearchOption::TopDirectoryOnly);
    static std::vector<SystemPath> GetFiles(const SystemPath& path, const std::string& searchPattern = "*",
                                            SearchOption searchOption = SearchOption::TopDirectoryOnly);
};

/// The facts of one folder.
class DirectoryInfo {
public:
    explicit DirectoryInfo(SystemPath path) : path(std::move(path)) {}

    bool Exists() const { return Directory::Exists(path); }
    FileAttributes Attributes() const { return File::GetAttributes(path); }
    void SetAttributes(FileAttributes attributes) const { File::SetAttributes(path, attributes); }

private:
    SystemPath path;
};

}
