/*
 * Wraps the standard file system and stream calls so that failures come out as the framework's
 * errors, naming the action, the path and the reason. Streams are opened through Open, which
 * refuses folders. File system calls that throw run inside Checked. Copying and the attribute
 * calls put TellingMissingFiles around that, because it catches what the inner layer throws. Both
 * folder listings share List.
 */
#include "framework/content/io/file.h"

#include <fnmatch.h>

#include <algorithm>
#include <fstream>

#include "base/text.h"
#include "base/utf8.h"

namespace Zelvoran::Io {

using namespace Base;
namespace fs = std::filesystem;

namespace {

/// `action` is what could not be done to the path, as in "Cannot read /a/b: Is a directory".
[[noreturn]] void Throw(std::string_view action, const SystemPath& path, std::error_code code) {
    const std::string message = "Cannot " + std::string(action) + " " + path.Native().string() + ": " + code.message();
    // This compares with a portable condition, so the system's own code matches as well as one
    // built by the overload below.
    if (code == std::errc::no_such_file_or_directory) throw FileNotFoundError(message);
    throw IoError(message);
}

[[noreturn]] void Throw(std::string_view action, const SystemPath& path, std::errc code) {
    Throw(action, path, std::make_error_code(code));
}

/// Streams say only that they failed; the system call under them left the reason.
[[noreturn]] void ThrowStreamError(std::string_view action, const SystemPath& path) {
    // If errno is 0, EIO stands in, as the message would otherwise give success as the reason.
    Throw(action, path, std::errc(errno ? errno : EIO));
}

/// Turns the standard library's file errors into ours.
template <class Work>
auto Checked(std::string_view action, const SystemPath& path, Work work) {
    try {
        return work();
    } catch (const fs::filesystem_error& error) {
        // The path named is the one the caller passed in. A failed copy therefore names its
        // source, even when the destination was at fault.
        Throw(action, path, error.code());
    }
}

/// The framework's own error for a missing file, where the wrapper promises it.
template <class Work>
auto TellingMissingFiles(Work work) {
    try {
        return work();
    } catch (const FileNotFoundError& error) {
        throw FileNotFoundException(error);
    }
}

template <class Stream>
Stream Open(const SystemPath& path, std::ios::openmode mode) {
    const std::string_view action = mode & std::ios::out ? "write" : "read";
    // On Linux, opening a folder for reading can succeed and fail only at the first read, so
    // folders are refused up front.
    if (Directory::Exists(path)) Throw(action, path, std::errc::is_a_directory);
    Stream stream(path.Native(), mode | std::ios::binary);
    if (!stream) ThrowStreamError(action, path);
    return stream;
}

void WriteAndClose(const SystemPath& path, std::ofstream stream, std::string_view content) {
    // A failed write leaves its error bit set through the close, so the one test at the end covers
    // both.
    stream.write(content.data(), static_cast<std::streamsize>(content.size()));
    // A full disk may show only when the buffer is flushed.
    stream.close();
    if (!stream) ThrowStreamError("write", path);
}

std::vector<SystemPath> List(const SystemPath& path, bool wantsFolders, const std::string& pattern,
                             Directory::SearchOption option) {
    const bool descends = option == Directory::SearchOption::AllDirectories;
    if (!descends && option != Directory::SearchOption::TopDirectoryOnly) {
        throw InvalidOperationError("Unexpected search option");
    }
    // Only * and ? act as wildcards. A bracket is wrapped to stand for itself: "a[1]*" becomes
    // "a[[]1]*", which matches "a[1].txt". FNM_NOESCAPE does the same for the backslash.
    const std::string glob = Replace(pattern, "[", "[[]");
    std::vector<std::string> found;
    Checked("list the folder", path, [&] {
        for (fs::recursive_directory_iterator entry(path.Native()), end; entry != end; ++entry) {
            // Each step of the iterator turns descending on again, so it is switched off for every
            // entry.
            if (!descends) entry.disable_recursion_pending();
            // The pattern is held against the bare name, and * also matches names that start with
            // a dot. A folder that does not match is still searched.
            const bool matches = fnmatch(glob.c_str(), entry->path().filename().c_str(), FNM_NOESCAPE) == 0;
            // A link to a folder counts as a folder, though the iterator does not descend into it.
            if (matches && entry->is_directory() == wantsFolders) found.push_back(entry->path());
        }
    });
    // The file system gives entries in no fixed order, so sorting makes the result repeatable.
    std::ranges::sort(found);
    return SystemPath::CreatePathsFromStrings(found);
}

}

std::ifstream File::OpenRead(const SystemPath& path) { return Open<std::ifstream>(path, std::ios::in); }

std::ofstream File::OpenWrite(const SystemPath& path) {
    // Opening for input and output keeps the old content but fails if there is no file, so a
    // missing one is opened for output alone, which creates it. Writing 3 bytes over a file of 10
    // leaves the last 7 in place.
    return Open<std::ofstream>(path, Exists(path) ? std::ios::in | std::ios::out : std::ios::out);
}

std::ofstream File::CreateText(const SystemPath& path) { return Open<std::ofstream>(path, std::ios::trunc); }

std::ofstream File::AppendText(const SystemPath& path) { return Open<std::ofstream>(path, std::ios::app); }

Bytes File::ReadAllBytes(const SystemPath& path) {
    std::ifstream stream = OpenRead(path);
    Bytes bytes;
    // The last block is usually short, which fails the stream but still counts its bytes, so the
    // loop tests the count: 20000 bytes arrive as 16384, 3616 and then 0.
    char block[16384];
    while (stream.read(block, sizeof block).gcount() > 0) bytes.insert(bytes.end(), block, block + stream.gcount());
    // Reaching the end sets the fail bit too, so only the bad bit tells of a real read error.
    if (stream.bad()) ThrowStreamError("read", path);
    return bytes;
}

std::string File::ReadAllText(const SystemPath& path) {
    return std::string(WithoutByteOrderMark(TextOf(ReadAllBytes(path))));
}

void File::WriteAllBytes(const SystemPath& path, ByteView bytes) {
    WriteAllText(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void File::WriteAllText(const SystemPath& path, std::string_view text) { WriteAndClose(path, CreateText(path), text); }

void File::AppendAllText(const SystemPath& path, std::string_view text) { WriteAndClose(path, AppendText(path), text); }

bool File::Exists(const SystemPath& path) {
    std::error_code unreadable;
    const fs::file_status status = fs::status(path.Native(), unreadable);
    // A path that cannot be examined counts as absent. Anything that exists and is no folder
    // counts as a file.
    return fs::exists(status) && !fs::is_directory(status);
}

void File::Delete(const SystemPath& path) {
    // The removal below would also take an empty folder, hence the test. A file that is already
    // gone is no error.
    if (Directory::Exists(path)) Throw("delete", path, std::errc::is_a_directory);
    Checked("delete", path, [&] { fs::remove(path.Native()); });
}

void File::Move(const SystemPath& sourcePath, const SystemPath& destinationPath) {
    // A POSIX rename silently replaces an existing file, so that case is refused first.
    if (Exists(destinationPath)) Throw("move a file to", destinationPath, std::errc::file_exists);
    Checked("move", sourcePath, [&] { fs::rename(sourcePath.Native(), destinationPath.Native()); });
}

void File::Replace(const SystemPath& sourcePath, const SystemPath& destinationPath,
                   const std::optional<SystemPath>& destinationBackupPath) {
    if (!Exists(destinationPath)) Throw("replace", destinationPath, std::errc::no_such_file_or_directory);
    // The backup comes before the rename, which discards the old content. If the copy fails, the
    // destination is still untouched.
    if (destinationBackupPath) Copy(destinationPath, *destinationBackupPath, true);
    Checked("move", sourcePath, [&] { fs::rename(sourcePath.Native(), destinationPath.Native()); });
}

void File::Copy(const SystemPath& sourcePath, const SystemPath& destinationPath, bool overwrite) {
    const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    TellingMissingFiles([&] {
        Checked("copy", sourcePath, [&] { fs::copy_file(sourcePath.Native(), destinationPath.Native(), options); });
    });
}

FileAttributes File::GetAttributes(const SystemPath& path) {
    return TellingMissingFiles([&] { return AttributesOf(path); });
}

void File::SetAttributes(const SystemPath& path, FileAttributes attributes) {
    TellingMissingFiles([&] { ChangeAttributes(path, attributes); });
}

FileAttributes File::AttributesOf(const SystemPath& path) {
    std::error_code code;
    const fs::file_status status = fs::status(path.Native(), code);
    if (code) Throw("read the attributes of", path, code);

    FileAttributes attributes{};
    if ((status.permissions() & fs::perms::owner_write) == fs::perms::none) attributes = FileAttributes::ReadOnly;
    if (path.GetFilename().starts_with('.')) attributes = attributes | FileAttributes::Hidden;
    if (fs::is_directory(status)) attributes = attributes | FileAttributes::Directory;
    // Normal is given only when no other flag applies; a writable folder named ".cache" gives
    // Hidden and Directory.
    return attributes == FileAttributes{} ? FileAttributes::Normal : attributes;
}

void File::ChangeAttributes(const SystemPath& path, FileAttributes attributes) {
    Checked("change the attributes of", path, [&] {
        // Only the read-only flag has an effect. Setting it takes writing from everyone, but
        // clearing it gives writing back to the owner alone: mode 666 becomes 444 and then 644.
        if (HasFlag(attributes, FileAttributes::ReadOnly)) {
            const fs::perms writing = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
            fs::permissions(path.Native(), writing, fs::perm_options::remove);
        } else {
            fs::permissions(path.Native(), fs::perms::owner_write, fs::perm_options::add);
        }
    });
}

bool Directory::Exists(const SystemPath& path) {
    std::error_code unreadable;
    return fs::is_directory(path.Native(), unreadable);
}

void Directory::CreateDirectory(const SystemPath& path) {
    // Missing parents are made as well, and a folder that already exists is no error.
    if (File::Exists(path)) {
        throw IoError("Cannot create the folder " + path.Native().string() + ": there is a file of that name");
    }
    Checked("create the folder", path, [&] { fs::create_directories(path.Native()); });
}

void Directory::Delete(const SystemPath& path, bool recursive) {
    // The standard removal calls do not fail on a missing path, so absence is tested here. Without
    // `recursive`, a folder that still has entries is an error.
    if (!Exists(path)) Throw("delete the folder", path, std::errc::no_such_file_or_directory);
    Checked("delete the folder", path,
            [&] { return recursive ? fs::remove_all(path.Native()) : fs::remove(path.Native()); });
}

std::vector<SystemPath> Directory::GetDirectories(const SystemPath& path, const std::string& searchPattern,
                                                  SearchOption searchOption) {
    return List(path, true, searchPattern, searchOption);
}

std::vector<SystemPath> Directory::GetFiles(const SystemPath& path, const std::string& searchPattern,
                                            SearchOption searchOption) {
    return List(path, false, searchPattern, searchOption);
}

}
