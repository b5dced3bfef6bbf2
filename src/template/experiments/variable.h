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

class BaseTemplateExperimentManager;

/// A tunable value that an experiment service can set by text. The last text that was set is kept in the saved game.
class IVariable : public Tracked {
public:
    static constexpr size_t MaximumIdLength = 12;

    virtual ~IVariable() = default;

    Event<> ValueHasChanged;

    const std::string& Id() const { return id; }
    /// False, and nothing changes, when the text is no value of this kind.
    virtual bool Set(const std::string& stringValue) = 0;
    /// Back to the default, also for later launches.
    virtual void Clear() = 0;
    virtual std::string StringValue() const = 0;

    std::string PlayerPreferencesKey() const { return "StoredExperiments" + id; }
    std::string StoredValueString() const;
    bool HasStoredValue() const { return !StoredValueString().empty(); }

    const Ref<BaseTemplateExperimentManager>& GetManager() const { return manager; }

protected:
    /// Throws `InvalidOperationError` for an id that is too long.
    IVariable(const Ref<BaseTemplateExperimentManager>& owner, std::string experimentId);

    /// The text goes in unchanged, not as the value would be written.
    void StoreText(const std::string& text) const;
    void DeleteStoredText() const;

private:
    Ref<BaseTemplateExperimentManager> manager;
    std::string id;
};

/// A variable of one value type.
template <class T>
class IVariableOf : public IVariable {
public:
    virtual const T& Value() const = 0;
    virtual bool Compare(const T& other) const = 0;

protected:
    using IVariable::IVariable;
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
class Variable : public IVariableOf<T> {
public:
    /// Registering it, and taking a stored text as its value, are the factories' work: a constructor cannot yet hand
    /// out an owning handle to itself, nor reach the parse of a subclass.
    Variable(const Ref<BaseTemplateExperimentManager>& owner, std::string experimentId, T defaultValue)
        : IVariableOf<T>(owner, std::move(experimentId)), defaultValue(defaultValue), value(std::move(defaultValue)) {}

    const T& Value() const override { return value; }
    const T& Default() const { return defaultValue; }
    bool Compare(const T& other) const override { return value == other; }
    std::string StringValue() const override { return ToText(value); }

    bool Set(const std::string& stringValue) override {
        const T previous = value;
        if (!SetValue(stringValue)) return false;
        this->StoreText(stringValue);
        if (!(previous == value)) this->ValueHasChanged();
        return true;
    }
    void Clear() override {
        const T previous = value;
        this->DeleteStoredText();
        value = defaultValue;
        ValueAssigned();
        if (!(previous == value)) this->ValueHasChanged();
    }

    /// Parses the text into the value; false, with the value untouched, when it is none of this kind.
    virtual bool SetValue(const std::string& text) {
        std::optional<T> parsed = ParseVariant<T>(text);
        if (!parsed) return false;
        value = std::move(*parsed);
        ValueAssigned();
        return true;
    }

protected:
    /// After every change of the value.
    virtual void ValueAssigned() {}

private:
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
    WildcardVariable(const Ref<BaseTemplateExperimentManager>& owner, std::string experimentId, std::string initial);

    /// Whether the pattern matches the whole text. An empty one matches nothing.
    bool Compare(const std::string& text) const override;

protected:
    void ValueAssigned() override { UpdateRegex(); }

private:
    /// Segments are asked about far more often than the pattern changes.
    void UpdateRegex();

    /// None while the value is empty.
    std::optional<std::u32string> regex;
};

}
