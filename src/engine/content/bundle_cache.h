#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/content/asset_bundle.h"
#include "platform/http.h"

namespace Engine {

class BundleDownload : public Tracked {
public:
    bool IsDone() const { return isDone; }
    /// Empty unless the download failed.
    const std::string& Error() const { return error; }
    /// Set once done without error.
    const Shared<AssetBundle>& Bundle() const { return bundle; }
    /// Stops an unfinished download; it then never completes.
    void Dispose();

private:
    friend class BundleCache;

    bool isDone = false;
    std::string error;
    Shared<AssetBundle> bundle;
    Shared<Platform::HttpTransfer> transfer;
};

/// Downloads bundles over the web and keeps them on disk, so that a bundle already fetched is read from there. Of the
/// versions asked for by number and CRC, and of those asked for by digest, only the one fetched last is kept.
/// A download is only kept and used when its bytes match the checksum it was asked for. A bundle found on disk is done
/// at once; one from the web when the client's pump delivers it.
class BundleCache : public Tracked {
public:
    using Digest = std::array<uint8_t, 16>;

    /// `http` must outlive the cache.
    BundleCache(std::filesystem::path folder, Platform::Http& http);

    /// The folder can be written.
    bool Ready() const;
    /// The archive's MD5 must be `digest`. Time-outs apply to each attempt.
    Shared<BundleDownload> Download(const std::string& url, const Digest& digest);
    /// By version and CRC-32 of the archive; a CRC of 0 accepts any archive.
    Shared<BundleDownload> Download(const std::string& url, uint32_t version, uint32_t crc);
    /// Parses 32 hexadecimal digits; none for anything else.
    static std::optional<Digest> ParseDigest(std::string_view text);

    int stallMilliseconds = 20'000;

private:
    Shared<BundleDownload> Fetch(const std::string& url, const std::string& key,
                                 std::function<std::string(std::string_view)> check);
    std::filesystem::path FileOf(const std::string& url, const std::string& key) const;

    std::filesystem::path folder;
    Platform::Http& http;
};

}
