/*
 * Replaces files so that a crash leaves either the old content or the new, and keeps two games off
 * the same data with advisory locks. A write goes to a draft beside its destination, is synced,
 * and is then renamed over it. Each writer locks its draft, and the kernel drops that lock when
 * the process dies, which is how a later sweep tells abandoned drafts from live ones. The folder
 * and file locks rest on the same rule: the lock lasts as long as its descriptor is open.
 */
#include "desktop/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <utility>

#include <fmt/format.h>

#include "base/errors.h"

namespace Desktop {
namespace {

constexpr const char* draftInfix = ".draft.";

// The default argument is evaluated at each call, so it takes errno as the failed system call left
// it. A caller whose error came another way passes the value itself.
[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path, int error = errno) {
    throw Base::IoError(fmt::format("Cannot {} {}: {}", action, path.string(), std::strerror(error)));
}

int OpenFolder(const std::filesystem::path& folder) { return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

/// What `mkostemp` puts in place of its six X's.
bool IsDraftSuffix(std::string_view text) {
    // The cast matters because isalnum is undefined for a negative char, which a byte of a UTF-8
    // name can be.
    return text.size() == 6 && std::ranges::all_of(text, [](char letter) { return std::isalnum(uint8_t(letter)); });
}

/// A writer holds a lock on its draft for as long as it lives, so one that can be locked was left by a writer that was
/// killed, and would otherwise stay for good.
void RemoveStaleDrafts(const std::filesystem::path& folder, const std::string& prefix) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // The last infix counts, so a destination that has one in its own name still works:
        // "a.draft.b.draft.Xy12Z9" gives the suffix "Xy12Z9".
        const size_t infix = name.rfind(draftInfix);
        if (infix == std::string::npos || !name.starts_with(prefix) ||
            !IsDraftSuffix(std::string_view(name).substr(infix + std::string_view(draftInfix).size())))
            continue;
        const int draft = open(entry->path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (draft < 0) continue;
        struct stat status {};
        // The lock attempt must not block: it fails at once on a draft whose writer is alive, and
        // that draft is kept.
        if (fstat(draft, &status) == 0 && S_ISREG(status.st_mode) && flock(draft, LOCK_EX | LOCK_NB) == 0) {
            unlink(entry->path().c_str());
        }
        close(draft);
    }
}

/// False when another holds it, after closing the descriptor. A file system that has no locks is no reason not to play.
bool TakeLock(int& descriptor) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
    // The caller throws next, and the base class destructor then still runs. The -1 keeps it from
    // closing the same number a second time.
    close(std::exchange(descriptor, -1));
    return false;
}

}

void RemoveStaleDraftsIn(const std::filesystem::path& folder) { RemoveStaleDrafts(folder, ""); }

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    create_directories(folder, error);
    if (!error) return;
    if (std::error_code unreadable; exists(folder, unreadable) && !is_directory(folder, unreadable)) {
        throw Base::IoError(fmt::format("Cannot create the folder {}: there is a file of that name", folder.string()));
    }
    Fail("create the folder", folder, error.value());
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file && errno == ENOENT) return std::nullopt;
    std::string bytes;
    // The last block usually falls short and fails the stream, so the loop also goes by the count.
    // A file of 20000 bytes gives 16384, then 3616, then a read of 0 that ends it.
    char block[16384];
    while (file.read(block, sizeof block) || file.gcount() > 0) bytes.append(block, file.gcount());
    // A file that exists but could not be opened also ends up here, since its stream never reached
    // the end.
    if (!file.eof()) Fail("read", path);
    return bytes;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    PendingFile file(path);
    file.Append(bytes);
    file.Commit();
}

// The path is made absolute so that a later change of working directory cannot split draft and
// destination. The draft shares the destination's folder because a rename cannot cross file
// systems.
PendingFile::PendingFile(std::filesystem::path path)
    : destination(absolute(path)), draft(destination.string() + draftInfix + "XXXXXX") {
    CreateFolder(destination.parent_path());
    RemoveStaleDrafts(destination.parent_path(), destination.filename().string() + draftInfix);
    // The call overwrites the X's in place, so from here on the string holds the draft's real
    // name.
    descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) Fail("write", destination);
    flock(descriptor, LOCK_EX | LOCK_NB);
}

PendingFile::~PendingFile() {
    close(descriptor);
    // Without a commit the draft is thrown away, also when an exception unwinds past the object.
    if (!draft.empty()) unlink(draft.c_str());
}

void PendingFile::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes or be interrupted by a signal, so the loop
        // carries on with what is left.
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", destination);
        if (written > 0) bytes.remove_prefix(written);
    }
}

void PendingFile::Commit() {
    // The sync must come before the rename, or a power cut could leave the new name on data that
    // never reached the disk.
    if (fsync(descriptor) != 0 || rename(draft.c_str(), destination.c_str()) != 0) Fail("write", destination);
    draft.clear();
    // Syncing the folder makes the rename itself last. A failure here is not raised, as the new
    // file is already in place.
    if (const int folder = OpenFolder(destination.parent_path()); folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    CreateFolder(folder);
    descriptor = OpenFolder(folder);
    if (descriptor < 0) Fail("open", folder);
    if (!TakeLock(descriptor)) {
        throw Base::IoError("Another game is already running on the data folder " + folder.string());
    }
}

HeldLock::~HeldLock() {
    if (descriptor >= 0) close(descriptor);
}

FileLock::FileLock(const std::filesystem::path& file) {
    // Not blocking, in case the name has become a pipe since it was looked at.
    descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0) Fail("open", file);
    if (!TakeLock(descriptor)) {
        throw Base::IoError("Another game is already running on the saved game " + file.string());
    }
}

}
