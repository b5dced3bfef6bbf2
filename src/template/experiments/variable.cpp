/*
 * Turns texts into typed values, keeps the set text in the saved game and matches wildcard
 * patterns. Variable::Set goes through SetValue to the ParseVariant of its type, and only a text
 * that parses reaches StoreText. A specialisation answers nullopt for a text it refuses, which
 * leaves both value and stored text as they were.
 */
#include "template/experiments/variable.h"

#include <algorithm>
#include <array>

#include "base/parse.h"
#include "base/utf8.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/experiments/base_template_experiment_manager.h"

namespace Template {

IVariable::IVariable(const Ref<BaseTemplateExperimentManager>& owner, std::string experimentId)
    : manager(owner), id(std::move(experimentId)) {
    // The length counts UTF-16 units, not bytes: twelve accented Latin letters pass, while seven
    // emoji outside the basic plane count as 14 and throw.
    if (CountUtf16Units(id) > MaximumIdLength) {
        throw InvalidOperationError(
            Concat("Experiment ID: ", id, ": is too long. Maximum id length is ", MaximumIdLength));
    }
}

std::string IVariable::StoredValueString() const {
    return manager->GetSaveGameManager()->GetString(PlayerPreferencesKey());
}

void IVariable::StoreText(const std::string& text) const {
    manager->GetSaveGameManager()->SetString(PlayerPreferencesKey(), text);
}

void IVariable::DeleteStoredText() const { manager->GetSaveGameManager()->DeleteKey(PlayerPreferencesKey()); }

std::optional<bool> TryConvertFromString(const std::string& text) {
    const std::string lower = ToLowerAscii(text);
    if (std::ranges::find(TrueValues, lower) != TrueValues.end()) return true;
    if (std::ranges::find(FalseValues, lower) != FalseValues.end()) return false;
    return std::nullopt;
}

std::optional<Vector2> ConvertStringToVector2(const std::string& text) {
    // "(3,4)" loses its brackets and splits into "3" and "4"; "3,4" gives the same, and "(1,2,3)"
    // fails on its three parts.
    const std::vector<std::string> parts = Split(Replace(Replace(text, "(", ""), ")", ""), ",");
    if (parts.size() != 2) return std::nullopt;
    const std::optional<float> x = TryParseFloat(parts[0]);
    const std::optional<float> y = TryParseFloat(parts[1]);
    return x && y ? std::optional(Vector2(*x, *y)) : std::nullopt;
}

template <>
std::optional<bool> ParseVariant(const std::string& text) {
    return TryConvertFromString(text);
}

template <>
std::optional<int> ParseVariant(const std::string& text) {
    return TryParseInt(text);
}

template <>
std::optional<double> ParseVariant(const std::string& text) {
    return TryParseDouble(text);
}

template <>
std::optional<std::string> ParseVariant(const std::string& text) {
    return text;
}

template <>
std::optional<Vector2> ParseVariant(const std::string& text) {
    return ConvertStringToVector2(text);
}

template <>
std::optional<VersionNumber> ParseVariant(const std::string& text) {
    return text.empty() ? std::nullopt : VersionNumber::TryParse(text);
}

WildcardVariable::WildcardVariable(const Ref<BaseTemplateExperimentManager>& owner, std::string experimentId,
                                   std::string initial)
    : StringVariable(owner, std::move(experimentId), std::move(initial)) {
    // The base constructor sets the value without calling ValueAssigned, so the pattern has to be
    // built here once.
    UpdateRegex();
}

void WildcardVariable::UpdateRegex() {
    if (Value().empty()) {
        regex.reset();
    } else {
        regex = ToCodePoints(Value());
    }
}

bool WildcardVariable::Compare(const std::string& text) const {
    if (!regex) return false;
    const std::u32string& pattern = *regex;
    // Code points rather than bytes, so that "?" takes one whole non-ASCII letter.
    const std::u32string subject = ToCodePoints(text);

    // On a mismatch only the latest star needs to take one more character; earlier ones never have to.
    std::optional<size_t> afterStar;
    size_t starEnd = 0;
    size_t inPattern = 0;
    for (size_t inSubject = 0; inSubject < subject.size();) {
        const bool more = inPattern < pattern.size();
        if (more && pattern[inPattern] == '*') {
            afterStar = ++inPattern;
            starEnd = inSubject;
        } else if (more && (pattern[inPattern] == '?' || pattern[inPattern] == subject[inSubject])) {
            ++inPattern;
            ++inSubject;
        } else if (afterStar) {
            // Pattern "a*c" on "abcbc": the star starts empty, then grows past "b" so that "c"
            // matches. At the second "b" the pattern is used up, so the star grows again until the
            // last "c" ends both.
            inPattern = *afterStar;
            inSubject = ++starEnd;
        } else {
            return false;
        }
    }
    // The text is used up; leftover stars may match nothing, so "ab**" fits "ab", but "ab?" does
    // not.
    return pattern.find_first_not_of(U'*', inPattern) == pattern.npos;
}

}
