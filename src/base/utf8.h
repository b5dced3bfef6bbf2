#pragma once

#include <string>
#include <string_view>

// A byte that is no part of a well-formed sequence counts as one code point and reads as `replacementCharacter`.
namespace Base {

constexpr char32_t replacementCharacter = 0xFFFD;

/// Reads the code point at byte `position`, which must be inside the text, and moves past it.
char32_t NextCodePoint(std::string_view text, size_t& position);
void AppendCodePoint(std::string& text, char32_t codePoint);

std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);

bool IsValidUtf8(std::string_view text);
size_t CountCodePoints(std::string_view text);
size_t CountUtf16Units(std::string_view text);
/// The whole text when it is shorter.
std::string_view FirstCodePoints(std::string_view text, size_t count);
std::string_view WithoutByteOrderMark(std::string_view text);

bool IsWhiteSpace(char32_t codePoint);
bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);
bool IsUpper(char32_t codePoint);
/// Empty or nothing but white space.
bool IsBlank(std::string_view text);

}
