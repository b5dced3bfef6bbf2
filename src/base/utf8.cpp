/*
 * Walks UTF-8 text one code point at a time with ICU, and builds, counts, cuts and classifies on
 * top of that. The walks share `Decode`, directly or through `NextCodePoint`, so they agree on
 * where code points begin and on how malformed bytes count. Each step moves at least one byte,
 * which is what ends the loops.
 */
#include "base/utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace Base {
namespace {

/// Negative for a malformed byte.
UChar32 Decode(std::string_view text, size_t& position) {
    // Four bytes hold any sequence, and the short view keeps the length within an `int` however
    // long the text is.
    const std::string_view sequence = text.substr(position, U8_MAX_LENGTH);
    const int length = static_cast<int>(sequence.size());
    int used = 0;
    UChar32 codePoint = 0;
    U8_NEXT(sequence, used, length, codePoint);
    // ICU may have read several bytes before it found the fault. Moving just one makes each bad
    // byte count by itself: E2 82 41 reads as two malformed bytes and then "A".
    position += codePoint < 0 ? 1 : used;
    return codePoint;
}

}

char32_t NextCodePoint(std::string_view text, size_t& position) {
    const UChar32 codePoint = Decode(text, position);
    return codePoint < 0 ? replacementCharacter : codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    // The macro below does not check its input, so surrogates and values past U+10FFFF are
    // replaced first.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint)) codePoint = replacementCharacter;
    char sequence[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(sequence, length, codePoint);
    text.append(sequence, length);
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (size_t position = 0; position < text.size();) codePoints += NextCodePoint(text, position);
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) AppendCodePoint(text, codePoint);
    return text;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t position = 0; position < text.size();) {
        // Asks `Decode` itself, since `NextCodePoint` would make a bad byte look like a U+FFFD
        // that is really in the text.
        if (Decode(text, position) < 0) return false;
    }
    return true;
}

size_t CountCodePoints(std::string_view text) {
    size_t count = 0;
    for (size_t position = 0; position < text.size(); ++count) Decode(text, position);
    return count;
}

size_t CountUtf16Units(std::string_view text) {
    size_t count = 0;
    // Above U+FFFF, UTF-16 needs a surrogate pair, so U+1F600 counts as 2.
    for (size_t position = 0; position < text.size();) count += NextCodePoint(text, position) > 0xFFFF ? 2 : 1;
    return count;
}

std::string_view FirstCodePoints(std::string_view text, size_t count) {
    size_t position = 0;
    // The cut falls between code points, never inside a well-formed sequence. The result is a view
    // into `text`.
    for (; count > 0 && position < text.size(); --count) Decode(text, position);
    return text.substr(0, position);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

bool IsWhiteSpace(char32_t codePoint) { return u_isUWhiteSpace(codePoint); }

bool IsLetter(char32_t codePoint) { return u_isalpha(codePoint); }

bool IsDigit(char32_t codePoint) { return u_isdigit(codePoint); }

bool IsUpper(char32_t codePoint) { return u_isupper(codePoint); }

// A malformed byte reads as U+FFFD, which is not white space, so such text is not blank.
bool IsBlank(std::string_view text) { return std::ranges::all_of(ToCodePoints(text), IsWhiteSpace); }

}
