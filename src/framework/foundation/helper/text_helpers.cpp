/*
 * Rewrites strings and reads and extends URI queries. Replacement decodes the text to code points
 * and encodes the results again, so characters of several bytes stay whole. The query functions
 * share one form, "name=value" pieces joined by "&", and neither escape nor unescape.
 */
#include "framework/foundation/helper/text_helpers.h"

#include "base/format.h"
#include "base/text.h"
#include "base/utf8.h"

namespace Zelvoran {

std::string StringExtensions::ConvertCamelCaseToHumanReadable(std::string_view currentString) {
    // A whole code point, not a byte, so that a first letter of several bytes is not cut.
    const std::string_view first = Base::FirstCodePoints(currentString, 1);
    std::string readable = Base::ToUpper(first);
    for (const char character : currentString.substr(first.size())) {
        // Capitals are split one by one: "parseURL" gives "Parse U R L".
        if (character >= 'A' && character <= 'Z') readable += ' ';
        readable += character;
    }
    return readable;
}

std::string StringExtensions::Replace(std::string_view input, const std::function<bool(char32_t)>& function,
                                      char32_t newChar) {
    return Replace(input, [&](char32_t character) { return function(character) ? newChar : character; });
}

std::string StringExtensions::Replace(std::string_view input, const std::function<char32_t(char32_t)>& function) {
    std::string replaced;
    for (const char32_t character : Base::ToCodePoints(input)) Base::AppendCodePoint(replaced, function(character));
    return replaced;
}

void UriBuilderExtensions::AppendQuery(Base::Uri& uri, std::string_view query) {
    // A query of one character is just the "?" and counts as empty. "?a=1" with "b=2" gives
    // "?a=1&b=2".
    uri.SetQuery(uri.Query().size() > 1 ? Base::Concat(uri.Query(), "&", query) : std::string(query));
}

void UriBuilderExtensions::AppendQuery(Base::Uri& uri, std::string_view prefix, std::string_view value) {
    AppendQuery(uri, Base::Concat(prefix, "=", value));
}

std::optional<std::string> UriExtensions::GetQuery(const Base::Uri& uri, std::string_view prefix) {
    if (uri.Query().empty()) return std::nullopt;
    const std::string start = Base::Concat(prefix, "=");
    for (const std::string& piece : Base::Split(uri.Query().substr(1), "&")) {
        // The "=" is part of the match, so "id" does not find "idx=3"; "id=" gives an empty
        // string, not nullopt.
        if (piece.starts_with(start)) return piece.substr(start.size());
    }
    return std::nullopt;
}

}
