/*
 * Fetches bundles over HTTP and keeps their archives on disk, one file for each address and key.
 * Both kinds of download reduce to a key and a check, which `Fetch` applies alike to a stored file
 * and to a fresh answer. A good stored file completes the download before it is returned;
 * otherwise the answer completes it later, with either a bundle or an error. The archive is stored
 * after it has passed the check and been parsed.
 */
#include "engine/content/bundle_cache.h"

#include <fstream>

#include "base/codecs.h"
#include "base/crypto.h"
#include "base/text.h"

namespace Engine {

namespace {

// A file that cannot be opened gives an empty string, which `AssetBundle::Read` then refuses as no
// archive.
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

/// A bundle's file is named after its address's digest, a dash and the key of its version: "v" with the version and
/// the CRC, or the archive's digest. Older files of the same address and kind of key are of no more use.
void RemoveOtherVersions(const std::filesystem::path& kept) {
    const std::string name = kept.filename().string();
    const std::string address = name.substr(0, name.find('-') + 1);
    // The other kind of key is a digest in hexadecimal, which cannot begin with "v". `compare`
    // throws for names shorter than the address, so the prefix must be tested before this is
    // called.
    const auto isNumbered = [&](const std::string& file) { return file.compare(address.size(), 1, "v") == 0; };
    std::error_code ignored;
    // Files are collected first, so that the folder does not change while it is being walked. With
    // "ab-v3-0.bundle" kept, "ab-v2-7.bundle" goes, while "ab-9f.bundle" and "cd-v2-0.bundle"
    // stay.
    std::vector<std::filesystem::path> older;
    for (auto entry = std::filesystem::directory_iterator(kept.parent_path(), ignored);
         entry != std::filesystem::directory_iterator(); entry.increment(ignored)) {
        const std::string other = entry->path().filename().string();
        if (other != name && other.starts_with(address) && other.ends_with(".bundle") &&
            isNumbered(other) == isNumbered(name)) {
            older.push_back(entry->path());
        }
    }
    for (const auto& file : older) std::filesystem::remove(file, ignored);
}

// Writes beside the target and then renames, so an interrupted write does not leave half an
// archive under the final name. A folder that could not be created shows up as a failed write.
bool WriteWhole(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code failure;
    create_directories(path.parent_path(), failure);
    const std::filesystem::path partial = path.string() + ".part";
    {
        // The inner scope closes the stream before the rename, which Windows may refuse for an
        // open file.
        std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!stream.flush()) return false;
    }
    std::filesystem::rename(partial, path, failure);
    return !failure;
}

}

void BundleDownload::Dispose() {
    if (isDone) return;
    // Set before the abort, so that an answer arriving through it is ignored. A download that has
    // already finished keeps its result.
    isDone = true;
    error = "Cancelled";
    if (transfer) transfer->Abort();
    transfer = nullptr;
}

BundleCache::BundleCache(std::filesystem::path folder, Platform::Http& http) : folder(std::move(folder)), http(http) {
    std::error_code ignored;
    // `this->` is needed, as the parameter of the same name has been moved from. A failure here is
    // left for `Ready` to report.
    create_directories(this->folder, ignored);
}

bool BundleCache::Ready() const {
    std::error_code failure;
    // The status is that of the entry itself, so a link to a folder does not count.
    return is_directory(symlink_status(folder, failure));
}

// Two digits make one byte: "1f" is 1 * 16 + 15 = 31. A wrong length or another character gives
// nothing.
std::optional<BundleCache::Digest> BundleCache::ParseDigest(std::string_view text) {
    if (text.size() != 32) return std::nullopt;
    Digest digest{};
    for (size_t at = 0; at < digest.size(); ++at) {
        const int high = HexDigitValue(text[2 * at]);
        const int low = HexDigitValue(text[2 * at + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        digest[at] = static_cast<uint8_t>(high * 16 + low);
    }
    return digest;
}

Shared<BundleDownload> BundleCache::Download(const std::string& url, const Digest& digest) {
    const std::string expected = ToHex(digest);
    return Fetch(url, expected, [expected](std::string_view bytes) -> std::string {
        const std::string actual = ToHex(Md5(BytesOf(bytes)));
        return actual == expected ? "" : "digest " + actual + " where " + expected + " was expected";
    });
}

Shared<BundleDownload> BundleCache::Download(const std::string& url, uint32_t version, uint32_t crc) {
    return Fetch(url, "v" + std::to_string(version) + "-" + std::to_string(crc),
                 [crc](std::string_view bytes) -> std::string {
                     const uint32_t actual = Crc32(BytesOf(bytes));
                     // A CRC of 0 means that none was given, and the bytes are accepted as they
                     // are. The archive's format is still checked when it is parsed.
                     if (crc == 0 || actual == crc) return "";
                     return "CRC " + std::to_string(actual) + " where " + std::to_string(crc) + " was expected";
                 });
}

std::filesystem::path BundleCache::FileOf(const std::string& url, const std::string& key) const {
    // Hashing the address gives a name of fixed length without slashes, and a common start by
    // which older versions are found.
    return folder / (ToHex(Md5(BytesOf(url))) + "-" + key + ".bundle");
}

Shared<BundleDownload> BundleCache::Fetch(const std::string& url, const std::string& key,
                                          std::function<std::string(std::string_view)> check) {
    auto download = MakeShared<BundleDownload>();
    // With no slash `find_last_of` returns `npos`, and adding 1 wraps to 0, which keeps the whole
    // text.
    const std::string bundleName = url.substr(url.find_last_of('/') + 1);
    const std::filesystem::path file = FileOf(url, key);
    std::error_code failure;
    if (is_regular_file(symlink_status(file, failure))) {
        const std::string bytes = ReadWhole(file);
        if (check(bytes).empty()) {
            try {
                download->bundle = AssetBundle::Read(bundleName, bytes);
            } catch (const BundleError&) {
                download->bundle = nullptr;
            }
        }
        if (download->bundle) {
            download->isDone = true;
            return download;
        }
        // A stored file that failed the check or the parse is removed, and the bundle is
        // downloaded as if it had not been there.
        std::filesystem::remove(file, failure);
    }
    Platform::HttpRequest request{.url = url};
    request.stallMilliseconds = stallMilliseconds;
    const auto receive = [download, file, bundleName, check = std::move(check)](const Platform::HttpResponse& answer) {
        if (download->isDone) return;
        download->isDone = true;
        download->transfer = nullptr;
        if (!answer.Succeeded()) {
            // A completed exchange reports its status, such as "HTTP status 404". Otherwise the
            // transfer's own message is used, or the outcome's name if that is empty.
            download->error = answer.outcome == Platform::HttpOutcome::Completed
                                  ? "HTTP status " + std::to_string(answer.statusCode)
                              : answer.error.empty() ? std::string(EnumName(answer.outcome))
                                                     : answer.error;
            return;
        }
        if (std::string mismatch = check(answer.body); !mismatch.empty()) {
            download->error = "Asset bundle " + bundleName + " does not match: " + mismatch;
            return;
        }
        try {
            download->bundle = AssetBundle::Read(bundleName, answer.body);
        } catch (const BundleError& error) {
            download->error = error.what();
            return;
        }
        // Older versions go once the new file is in place. A failed write does not fail the
        // download, whose bundle is already in memory.
        if (WriteWhole(file, answer.body)) RemoveOtherVersions(file);
    };
    download->transfer = http.Send(std::move(request), receive);
    return download;
}

}
