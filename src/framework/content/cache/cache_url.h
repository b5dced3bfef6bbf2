#pragma once

#include <optional>
#include <string>

#include "base/handles.h"
#include "base/json.h"
#include "base/uri.h"

namespace Zelvoran::Cache {

/// Names the finished and the unfinished file of one download. Whoever holds it does the downloading.
class CacheUrl {
public:
    CacheUrl() = default;
    explicit CacheUrl(const std::string& url) : CacheUrl(url, "Internal", GetId(url)) {}
    /// An empty URL gives an empty record. The category and id become part of a path, so they must be alphanumeric.
    CacheUrl(const std::string& url, std::string category, std::string id);

    /// Content writes just the URL.
    static CacheUrl FromJson(const Base::Json& json) { return CacheUrl(json.AsText()); }
    Base::Json ToJson() const { return Url(); }

    /// The URL's digest, as 32 hexadecimal digits.
    static std::string GetId(std::string_view url);
    static bool Valid(const Base::Shared<CacheUrl>& cacheUrl) { return cacheUrl && !cacheUrl->Empty(); }

    bool Empty() const { return !uri; }
    const std::string& Category() const { return category; }
    const std::string& Id() const { return id; }
    std::string Url() const { return uri ? uri->AbsoluteUri() : ""; }
    /// With its dot.
    std::string Extension() const;

    std::string Path() const;
    std::string DownloadPath() const { return Path() + ".dl"; }
    std::string FileUrl() const { return Base::Uri::FromFilePath(Path()).AbsoluteUri(); }

    bool Complete() const;
    bool Incomplete() const;
    /// Moves the download into place. Like the next, true when there is no download and false when it fails.
    bool MarkComplete() const;
    bool ClearIncomplete() const;

private:
    std::optional<Base::Uri> uri;
    std::string category;
    std::string id;
};

}
