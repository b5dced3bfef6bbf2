#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/ordered_map.h"
#include "engine/content/content.h"
#include "engine/scene/routine.h"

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

}
