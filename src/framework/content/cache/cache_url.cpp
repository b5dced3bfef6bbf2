/*
 * Derives file names for a downloaded URL and moves the download through its two states on disk.
 * The state is not stored in the object: each query looks for the file at Path or DownloadPath, so
 * separate records of one URL agree.
 */
#include "framework/content/cache/cache_url.h"

#include <algorithm>

#include "base/codecs.h"
#include "base/crypto.h"
#include "framework/content/io/file.h"

namespace Zelvoran::Cache {

using namespace Base;
using Io::File;
using Io::SystemPath;

namespace {

// Rejects empty text as well as dots and separators, so a category or id is exactly one path
// component.
bool IsAlphanumeric(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

}

CacheUrl::CacheUrl(const std::string& url, std::string category, std::string id) {
    // Returns before the check, so an empty URL is accepted with any category and id, and both are
    // dropped.
    if (url.empty()) return;
    if (!IsAlphanumeric(category) || !IsAlphanumeric(id)) {
        throw ArgumentError("Parameters 'category' and 'id' must be alpha-numeric strings");
    }
    uri.emplace(url);
    this->category = std::move(category);
    this->id = std::move(id);
}

// Hashes the text as given, so two spellings of one URL get different ids.
std::string CacheUrl::GetId(std::string_view url) { return ToUpperHex(Md5(BytesOf(url))); }

std::string CacheUrl::Extension() const {
    const std::string extension = uri ? Io::RelativePath(uri->LocalPath()).GetExtension() : "";
    return extension.empty() ? "" : "." + extension;
}

std::string CacheUrl::Path() const {
    return (SystemPath::GetPersistentDataPath("Zelvoran/CacheUrl").Native() / category / id).string() + Extension();
}

bool CacheUrl::Complete() const { return File::Exists(SystemPath(Path())); }

bool CacheUrl::Incomplete() const { return File::Exists(SystemPath(DownloadPath())); }

bool CacheUrl::MarkComplete() const {
    return CatchAndReport("CacheUrl::MarkComplete", [&] {
        // After a successful move the download file is gone, so a repeated call does nothing.
        if (Incomplete()) File::Move(SystemPath(DownloadPath()), SystemPath(Path()));
    });
}

bool CacheUrl::ClearIncomplete() const {
    return CatchAndReport("CacheUrl::ClearIncomplete", [&] {
        if (Incomplete()) File::Delete(SystemPath(DownloadPath()));
    });
}

}
