#include "desktop/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "base/errors.h"

namespace Desktop {
namespace {

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path, int error = errno) {
    throw Base::IoError(fmt::format("Cannot {} {}: {}", action, path.string(), std::strerror(error)));
}

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    create_directories(folder, error);
    if (error) Fail("create the folder", folder, error.value());
}

int OpenFolder(const std::filesystem::path& folder) { return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file && errno == ENOENT) return std::nullopt;
    std::string bytes;
    char block[16384];
    while (file.read(block, sizeof block) || file.gcount() > 0) bytes.append(block, file.gcount());
    if (!file.eof()) Fail("read", path);
    return bytes;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    PendingFile file(path);
    file.Append(bytes);
    file.Commit();
}

PendingFile::PendingFile(std::filesystem::path path)
    : destination(absolute(path)), draft(destination.string() + ".XXXXXX") {
    CreateFolder(destination.parent_path());
    descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) Fail("write", destination);
}

PendingFile::~PendingFile() {
    close(descriptor);
    if (!draft.empty()) unlink(draft.c_str());
}

void PendingFile::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", destination);
        if (written > 0) bytes.remove_prefix(written);
    }
}

void PendingFile::Commit() {
    if (fsync(descriptor) != 0 || rename(draft.c_str(), destination.c_str()) != 0) Fail("write", destination);
    draft.clear();
    if (const int folder = OpenFolder(destination.parent_path()); folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    CreateFolder(folder);
    descriptor = OpenFolder(folder);
    if (descriptor < 0) Fail("open", folder);
    // A file system that has no locks is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw Base::IoError("Another game is already running on the data folder " + folder.string());
    }
}

FolderLock::~FolderLock() { close(descriptor); }

}
