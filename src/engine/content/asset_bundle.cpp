/*
 * Reads and writes bundle archives and serves the files in them as assets. `Read` takes the start
 * line, then the list, then cuts the bodies off the front of what remains, so the list's order
 * decides which bytes belong to which file. A bundle is returned once the whole archive has been
 * accounted for; until then a fault throws and the partly filled one is dropped. The manifest is
 * plain data with lookups that answer with empty values for unknown names.
 */
#include "engine/content/asset_bundle.h"

#include "base/reflection.h"
#include "base/text.h"

namespace Engine {

REGISTER_TYPE(AssetBundleManifest);

namespace {

constexpr std::string_view archiveStart = "bundle 1\n";

}

bool AssetBundle::SafeName(std::string_view name) {
    // Backslashes and colons are refused because on Windows they separate folders and mark drives,
    // which the split at "/" below would miss.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find(':') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
        return false;
    }
    // "props/bench.json" passes, while "props/../bench.json" fails at its second piece.
    for (const std::string& piece : Split(name, "/")) {
        if (piece.empty() || piece == "." || piece == "..") return false;
    }
    return true;
}

Shared<AssetBundle> AssetBundle::Read(std::string name, std::string_view archive) {
    if (!archive.starts_with(archiveStart)) throw BundleError("Asset bundle " + name + ": not a bundle archive");
    archive.remove_prefix(archiveStart.size());
    // The list ends at the first line break, so its JSON has to stand on one line.
    const size_t listEnd = archive.find('\n');
    if (listEnd == std::string_view::npos) throw BundleError("Asset bundle " + name + ": no file list");
    Json list;
    try {
        list = Json::Parse(archive.substr(0, listEnd));
    } catch (const Error& error) {
        // Parse errors are turned into `BundleError`, the one kind that callers are told to
        // expect.
        throw BundleError("Asset bundle " + name + ": damaged file list: " + error.what());
    }
    archive.remove_prefix(listEnd + 1);
    auto bundle = MakeShared<AssetBundle>();
    bundle->name = std::move(name);
    // From here on the name has been moved into the bundle, so messages must take it from there.
    const auto fault = [&](const std::string& what) {
        return BundleError("Asset bundle " + bundle->name + ": " + what);
    };
    if (!list.IsList()) throw fault("damaged file list");
    for (const Json& entry : list.Items()) {
        const Json* fileName = entry.IsObject() ? entry.Find("name") : nullptr;
        const Json* size = entry.IsObject() ? entry.Find("size") : nullptr;
        const Json* kind = entry.IsObject() ? entry.Find("kind") : nullptr;
        if (!fileName || !fileName->IsText() || !size || !size->IsInteger() || size->AsInteger() < 0) {
            throw fault("damaged file list");
        }
        if (!SafeName(fileName->AsText())) throw fault("refused file name '" + fileName->AsText() + "'");
        // An entry without a kind counts as a file, which is how `Write` leaves it.
        if (kind && !(kind->IsText() && kind->AsText() == "file")) {
            throw fault("refused entry '" + fileName->AsText() + "'" + " that is no plain file");
        }
        const auto length = static_cast<uint64_t>(size->AsInteger());
        // `archive` holds just the bytes not yet handed out. Without this check `substr` would
        // quietly return a shorter file.
        if (length > archive.size()) throw fault("cut short in '" + fileName->AsText() + "'");
        bundle->content.Files().Add(fileName->AsText(), std::string(archive.substr(0, length)));
        archive.remove_prefix(length);
    }
    // Sizes of 12 and 5 need exactly 17 bytes after the list; one more is refused.
    if (!archive.empty()) throw fault("bytes beyond its last file");
    return bundle;
}

// Files "a" with "xy" and "b" with "z" give sizes 2 and 1 and the bodies "xyz".
std::string AssetBundle::Write(const FileList& files) {
    Json list = Json::List();
    std::string bodies;
    for (const auto& [fileName, bytes] : files) {
        list.Add(Json::Object({{"name", fileName}, {"size", static_cast<int64_t>(bytes.size())}}));
        bodies += bytes;
    }
    return std::string(archiveStart) + list.ToString() + "\n" + bodies;
}

std::vector<std::string> AssetBundle::FileNames() const {
    std::vector<std::string> names;
    for (const ContentFile* file : const_cast<Content&>(content).Files().List()) names.push_back(file->name);
    return names;
}

Shared<AssetLoad> AssetBundle::LoadLater(std::string_view fileName, const std::type_info& type) {
    const std::string wanted = ToLowerAscii(fileName);
    for (const ContentFile* file : content.Files().List()) {
        // A full name is matched here and loaded by its stored path. Anything else goes on in
        // lower case as a path, and the content decides whether it exists.
        if (ToLowerAscii(file->name) == wanted) return content.LoadLater(file->path, type);
    }
    return content.LoadLater(wanted, type);
}

void AssetBundleManifest::Describe(Reflect<AssetBundleManifest>& type) {
    type.Field("hashes", &AssetBundleManifest::hashes);
    type.Field("dependencies", &AssetBundleManifest::dependencies);
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& [bundleName, hash] : hashes) names.push_back(bundleName);
    return names;
}

std::string AssetBundleManifest::GetAssetBundleHash(const std::string& bundleName) const {
    const std::string* hash = hashes.Find(bundleName);
    return hash ? *hash : "";
}

// An unlisted bundle gives the same empty list as one that needs nothing. What the dependencies
// need in turn is not included.
std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundleName) const {
    const std::vector<std::string>* found = dependencies.Find(bundleName);
    return found ? *found : std::vector<std::string>();
}

}
