#pragma once

#include <array>
#include <string_view>

#include "base/format.h"
#include "base/text.h"
#include "framework/foundation/version_number.h"
#include "template/prelude.h"

namespace Zelvoran {
class SaveGameManager;
}

namespace Template {

/// A tunable value that an experiment service can set by text. The last text that was set is kept in the saved game.
class IVariable : public Tracked {
public:
    static constexpr size_t MaximumIdLength = 12;

    Event<> ValueHasChanged;

    const std::string& Id() const { return id; }
    /// False, and nothing changes, when the text is no value of this kind.
    bool Set(const std::string& stringValue);
    /// Back to the default, also for later launches.
    void Clear();
    virtual std::string StringValue() const = 0;

    std::string PlayerPreferencesKey() const { return "StoredExperiments" + id; }
    std::string StoredValueString() const;
    bool HasStoredValue() const { return !StoredValueString().empty(); }
    /// Takes the stored text as the value, if it is one, and raises nothing.
    void UseStoredValue();

protected:
    enum class Outcome { Refused, Unchanged, Changed };

    /// Throws `InvalidOperationError` for an id that is too long.
    IVariable(Ref<SaveGameManager> saveGameManager, std::string experimentId);

    virtual Outcome SetValue(const std::string& text) = 0;
    virtual Outcome SetDefault() = 0;

private:
    Ref<SaveGameManager> saveGameManager;
    std::string id;
};

/// How each kind of variable reads a text.
template <class T>
std::optional<T> ParseVariant(const std::string& text) {
    for (const T member : EnumValues<T>()) {
        if (EqualsIgnoringCase(text, EnumName(member))) return member;
    }
    return std::nullopt;
}
/// The words a yes-or-no variant may be written as, in lower case.
inline constexpr std::array<std::string_view, 4> TrueValues{"true", "1", "yes", "on"};
inline constexpr std::array<std::string_view, 4> FalseValues{"false", "0", "no", "off"};
std::optional<bool> TryConvertFromString(const std::string& text);
/// Brackets are dropped and the rest must be two numbers split by a comma; anything else gives none.
std::optional<Vector2> ConvertStringToVector2(const std::string& text);

template <>
std::optional<bool> ParseVariant(const std::string& text);
template <>
std::optional<int> ParseVariant(const std::string& text);
template <>
std::optional<double> ParseVariant(const std::string& text);
template <>
std::optional<std::string> ParseVariant(const std::string& text);
template <>
std::optional<Vector2> ParseVariant(const std::string& text);
template <>
std::optional<VersionNumber> ParseVariant(const std::string& text);

template <class T>
class Variable : public IVariable {
public:
    Variable(Ref<SaveGameManager> saves, std::string experimentId, T initial)
        : IVariable(std::move(saves), std::move(experimentId)), defaultValue(initial), value(std::move(initial)) {}

    const T& Value() const { return value; }
    const T& Default() const { return defaultValue; }
    virtual bool Compare(const T& other) const { return value == other; }
    std::string StringValue() const override { return ToText(value); }

protected:
    Outcome SetValue(const std::string& text) override {
        const std::optional<T> parsed = ParseVariant<T>(text);
        return parsed ? Assign(*parsed) : Outcome::Refused;
    }
    Outcome SetDefault() override { return Assign(defaultValue); }

private:
    Outcome Assign(const T& next) { return std::exchange(value, next) == next ? Outcome::Unchanged : Outcome::Changed; }

    T defaultValue;
    T value;
};

using BooleanVariable = Variable<bool>;
using IntegerVariable = Variable<int>;
using DoubleVariable = Variable<double>;
using StringVariable = Variable<std::string>;
using Vector2Variable = Variable<Vector2>;
using VersionNumberVariable = Variable<VersionNumber>;
template <DescribedEnum T>
using EnumerationVariable = Variable<T>;

/// A pattern in which "?" is any one character and "*" any run of them.
class WildcardVariable : public StringVariable {
public:
    WildcardVariable(Ref<SaveGameManager> saves, std::string experimentId, std::string initial);

    /// Whether the pattern matches the whole text. An empty one matches nothing.
    bool Compare(const std::string& text) const override;

private:
    Outcome SetValue(const std::string& text) override;
    Outcome SetDefault() override;
    /// Segments are asked about far more often than the pattern changes.
    void UpdateRegex();

    /// None while the value is empty.
    std::optional<std::u32string> regex;
};

}
