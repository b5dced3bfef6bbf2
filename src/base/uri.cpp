/*
 * Splits an absolute URI into normalised, escaped parts and joins them again. `TryParse` does the
 * work: it cuts off the scheme at the first ":", then takes the fragment, the query and the
 * authority in that order, and what is left is the path. The throwing constructor goes through it,
 * and `FromFilePath` through that constructor, so they normalise alike. Equality compares the
 * stored parts, so it relies on this normal form.
 */
#include "base/uri.h"

#include <algorithm>

#include "base/codecs.h"
#include "base/errors.h"
#include "base/parse.h"
#include "base/text.h"

namespace Base {
namespace {

// What `Mend` leaves alone besides letters, digits and "-._~". "%" and "#" are not here, so a
// stray one becomes "%25" or "%23".
constexpr std::string_view delimiters = "!$&'()*+,;=:@/?[]";

bool IsAsciiLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool IsAlphanumericOr(char character, std::string_view others) {
    return IsAsciiLetter(character) || (character >= '0' && character <= '9') || others.find(character) != others.npos;
}

bool StartsWithEscape(std::string_view text) {
    return text.size() >= 3 && text[0] == '%' && HexDigitValue(text[1]) >= 0 && HexDigitValue(text[2]) >= 0;
}

/// Escapes what a URI cannot hold, and keeps the escapes that are there.
std::string Mend(std::string_view text) {
    std::string mended;
    // Goes byte by byte: in "%41%zz" the first "%" begins a valid escape and stays, the second
    // does not and is escaped, which gives "%41%25zz". Mending the result again changes nothing.
    for (; !text.empty(); text.remove_prefix(1))
        mended += StartsWithEscape(text) ? "%" : EscapeUrl(text.substr(0, 1), delimiters);
    return mended;
}

/// Takes everything from the first `mark` on out of the text.
std::string_view CutFrom(std::string_view& text, char mark) {
    // The tail keeps its mark. Without a mark, `find` gives `npos`, the start is held to the
    // text's size, and the tail is empty.
    const std::string_view tail = text.substr(std::min(text.find(mark), text.size()));
    text.remove_suffix(tail.size());
    return tail;
}

// The path must begin with "/", which is dropped before the split and put back at the end.
// "/a/./b/../c" becomes "/a/c", and a ".." with nothing left to remove is ignored.
std::string WithoutDotSegments(std::string_view rootedPath) {
    std::vector<std::string> kept;
    bool endsInFolder = false;
    for (std::string& segment : Split(rootedPath.substr(1), "/")) {
        // Compared unescaped, so that "%2e%2e" counts as ".." too; the segment itself is kept as
        // written.
        const std::string plain = UnescapeUrl(segment);
        endsInFolder = plain == "." || plain == "..";
        if (plain == ".." && !kept.empty()) kept.pop_back();
        if (!endsInFolder) kept.push_back(std::move(segment));
    }
    // Only the last segment's answer survives the loop. The empty segment gives the closing slash,
    // so "/a/b/.." becomes "/a/" and not "/a".
    if (endsInFolder) kept.emplace_back();
    return "/" + Join(kept, "/");
}

int UsualPort(std::string_view scheme) { return scheme == "http" ? 80 : scheme == "https" ? 443 : -1; }

}

Uri::Uri(std::string_view text) {
    std::optional<Uri> parsed = TryParse(text);
    if (!parsed) throw FormatError("Invalid URI: " + std::string(text));
    *this = std::move(*parsed);
}

std::optional<Uri> Uri::TryParse(std::string_view text) {
    // The views below point into this string, so it must live until the parts have been copied
    // out.
    const std::string trimmed = Trim(text);
    std::string_view scheme = trimmed;
    std::string_view rest = CutFrom(scheme, ':');
    if (rest.empty() || scheme.empty() || !IsAsciiLetter(scheme[0])) return std::nullopt;
    if (!std::ranges::all_of(scheme, [](char character) { return IsAlphanumericOr(character, "+-."); }))
        return std::nullopt;
    rest.remove_prefix(1);

    Uri uri;
    uri.scheme = ToLowerAscii(scheme);
    // The fragment goes first because it may hold a "?": "x:p?a#b?c" has the query "?a" and the
    // fragment "#b?c". Its "#" is set aside, since `Mend` would escape it, while the query's "?"
    // passes through.
    if (const std::string_view fragment = CutFrom(rest, '#'); !fragment.empty())
        uri.fragment = "#" + Mend(fragment.substr(1));
    uri.query = Mend(CutFrom(rest, '?'));
    uri.hasAuthority = rest.starts_with("//");
    if (uri.hasAuthority) {
        std::string_view authority = rest.substr(2);
        rest = CutFrom(authority, '/');
        if (rest.empty()) rest = "/";
        // The scheme must be set by now, as `ReadAuthority` compares the port with the scheme's
        // usual one.
        if (!uri.ReadAuthority(authority)) return std::nullopt;
    }
    if (uri.host.empty() && UsualPort(uri.scheme) > 0) return std::nullopt;
    // A path with no leading slash, as in "mailto:a", keeps its dot segments.
    uri.path = Mend(rest.starts_with('/') ? WithoutDotSegments(rest) : std::string(rest));
    return uri;
}

Uri Uri::FromFilePath(std::string_view path) {
    if (!path.starts_with('/')) throw FormatError("The path is not absolute: " + std::string(path));
    // Only "/" is kept, so a "?", "#" or "%" in a file name is escaped and stays part of the path.
    return Uri("file://" + EscapeUrl(path, "/"));
}

bool Uri::ReadAuthority(std::string_view authority) {
    // The last "@" ends the user part, and earlier ones are escaped: "a@b@host" gives the user
    // "a%40b@" and the host "host".
    if (const size_t at = authority.rfind('@'); at != authority.npos) {
        user = Replace(Mend(authority.substr(0, at)), "@", "%40") + "@";
        authority.remove_prefix(at + 1);
    }
    // In "[::1]" the closing bracket shows that the last colon belongs to the address; in
    // "[::1]:8080" it begins the port. A colon with no digits after it is dropped.
    if (const size_t colon = authority.rfind(':'); colon != authority.npos && !authority.ends_with(']')) {
        if (const std::string_view digits = authority.substr(colon + 1); !digits.empty()) {
            port = TryParseInt(digits, NumberStyle::Strict);
            if (!port || *port < 0 || *port > 65535) return false;
            if (port == UsualPort(scheme)) port.reset();
        }
        authority = authority.substr(0, colon);
    }
    host = ToLowerAscii(authority);
    const bool isBracketed = authority.starts_with('[') && authority.ends_with(']');
    // An empty host passes here and is judged by `TryParse`. Bytes above 127 are accepted and stay
    // unescaped.
    return std::ranges::all_of(
        isBracketed ? authority.substr(1, authority.size() - 2) : authority, [&](char character) {
            return IsAlphanumericOr(character, isBracketed ? ":." : "-._~") || static_cast<uint8_t>(character) > 127;
        });
}

int Uri::Port() const { return port.value_or(UsualPort(scheme)); }

std::string Uri::LocalPath() const { return UnescapeUrl(path); }

// Empty text clears the query. "a=1" and "?a=1" both store "?a=1", and a "#" is escaped, so it
// cannot begin a fragment.
void Uri::SetQuery(std::string_view text) { query = (text.empty() || text.starts_with('?') ? "" : "?") + Mend(text); }

std::string Uri::AbsoluteUri() const {
    const std::string authority = hasAuthority ? "//" + user + host + (port ? ":" + std::to_string(*port) : "") : "";
    return scheme + ":" + authority + path + query + fragment;
}

std::string EscapeUrl(std::string_view text, std::string_view keep) {
    std::string escaped;
    for (const char character : text) {
        if (IsAlphanumericOr(character, "-._~") || keep.find(character) != keep.npos) {
            escaped += character;
        } else {
            // Works on bytes, so a character of two UTF-8 bytes becomes two escapes, such as
            // "%C3%A9".
            escaped += "%" + ToUpperHex(BytesOf({&character, 1}));
        }
    }
    return escaped;
}

std::string EscapeForm(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        if (character == ' ') {
            escaped += '+';
        } else if (IsAlphanumericOr(character, "*-._")) {
            // "+" is not among the kept characters, so a real plus becomes "%2B" and stays
            // distinct from a space.
            escaped += character;
        } else {
            escaped += "%" + ToUpperHex(BytesOf({&character, 1}));
        }
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const bool isEscape = StartsWithEscape(text);
        // Moving past the whole escape means decoding once: "%2541" gives "%41", not "A".
        plain += isEscape ? static_cast<char>(FromHex(text.substr(1, 2))[0]) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return plain;
}

}
