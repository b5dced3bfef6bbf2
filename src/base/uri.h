#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// An absolute URI in normal form: scheme and host in lower case, no default port, no "." or ".." segments, and
/// characters that a URI cannot hold escaped.
class Uri {
public:
    /// Throws `FormatError` where `TryParse` gives nothing.
    explicit Uri(std::string_view text);
    static std::optional<Uri> TryParse(std::string_view text);
    /// The "file" URI of an absolute path.
    static Uri FromFilePath(std::string_view path);

    const std::string& Scheme() const { return scheme; }
    const std::string& Host() const { return host; }
    /// The scheme's usual port when none is written, or -1 if it has none.
    int Port() const;
    /// Still escaped.
    const std::string& AbsolutePath() const { return path; }
    std::string LocalPath() const;
    /// With its "?", or empty.
    const std::string& Query() const { return query; }
    /// With its "#", or empty.
    const std::string& Fragment() const { return fragment; }

    /// Takes the query with or without its "?".
    void SetQuery(std::string_view text);

    std::string AbsoluteUri() const;
    std::string ToString() const { return AbsoluteUri(); }
    bool operator==(const Uri&) const = default;

private:
    Uri() = default;
    bool ReadAuthority(std::string_view authority);

    std::string scheme;
    bool hasAuthority = false;
    std::string user;
    std::string host;
    std::optional<int> port;
    std::string path;
    std::string query;
    std::string fragment;
};

/// Percent-escapes every byte but letters, digits, "-._~" and those in `keep`. A space becomes "%20".
std::string EscapeUrl(std::string_view text, std::string_view keep = {});
/// As a web form sends a value: every byte but letters, digits and "*-._" percent-escaped, and a space as "+".
std::string EscapeForm(std::string_view text);
/// Leaves "+" and malformed escapes as they are.
std::string UnescapeUrl(std::string_view text);

}
