#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/ordered_map.h"
#include "engine/content/content.h"
#include "engine/scene/routine.h"
#include "platform/http.h"

namespace Engine {

/// A bundle that is damaged, does not match its checksum, or names a file outside itself.
DECLARE_ERROR(BundleError, Error, "The asset bundle is at fault");

/// Content files downloaded together. An archive is the line "bundle 1", one line of JSON listing the files in order as
/// `{"name": "props/bench.template.json", "size": 12}`, and then their bytes back to back. Names are relative, use "/",
/// and never climb out: "..", absolute names, empty pieces and entries of another kind than "file" are refused.
class AssetBundle : public Tracked {
public:
    using FileList = std::vector<std::pair<std::string, std::string>>;

    /// Throws `BundleError`.
    static Shared<AssetBundle> Read(std::string name, std::string_view archive);
    static std::string Write(const FileList& files);
    /// Whether a name stays inside the bundle.
    static bool SafeName(std::string_view name);

    const std::string& Name() const { return name; }
    std::vector<std::string> FileNames() const;
    /// By the file's name with its extension, or its path without it; ignoring case. Completes in the next frame, with
    /// no asset when there is no such file or it holds no asset of that type.
    Shared<AssetLoad> LoadLater(std::string_view fileName, const std::type_info& type);

private:
    std::string name;
    Content content;
};

/// What the manifest bundle says of every bundle: its content digest and the bundles it needs.
class AssetBundleManifest : public Asset {
public:
    static void Describe(Reflect<AssetBundleManifest>& type);

    std::vector<std::string> GetAllAssetBundles() const;
    /// 32 hexadecimal digits; empty for a bundle it does not list.
    std::string GetAssetBundleHash(const std::string& bundleName) const;
    std::vector<std::string> GetDirectDependencies(const std::string& bundleName) const;

    OrderedMap<std::string, std::string> hashes;
    OrderedMap<std::string, std::vector<std::string>> dependencies;
};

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
