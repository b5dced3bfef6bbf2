#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Base {

/// The names and numbers of one enumeration, in the order described.
class EnumInfo {
public:
    struct Member {
        std::string name;
        int64_t number;
    };
    struct Number {
        template <class Enum>
        constexpr Number(Enum member) : value(static_cast<int64_t>(member)) {}
        int64_t value;
    };

    EnumInfo(std::string_view name, std::string_view commaSeparatedNames, std::initializer_list<Number> numbers,
             bool flags = false);

    const std::string& Name() const { return name; }
    const std::vector<Member>& Members() const { return members; }
    /// Whether a value is a set of the members' bits.
    bool IsFlags() const { return flags; }
    /// The member's name, or for flags the names of the members whose bits make up the number, joined with ", ";
    /// the decimal number when no member has it or the names leave bits over.
    std::string NameOf(int64_t number) const;
    /// Takes a name, a decimal number, or several joined by commas, which are combined as flags.
    std::optional<int64_t> TryParse(std::string_view text, bool ignoreCase = false) const;
    /// Throws `ArgumentError` where `TryParse` gives nothing.
    int64_t Parse(std::string_view text, bool ignoreCase = false) const;

private:
    std::string name;
    std::vector<Member> members;
    bool flags;
};

/// Gives an enumeration its names. Write it in the enumeration's namespace, after the class for a nested one
/// (or inside that class as `friend DESCRIBE_ENUM(...)`): `DESCRIBE_ENUM(Gate::State, Closed, Open)`.
#define DESCRIBE_ENUM(Type, ...) DESCRIBE_ENUM_AS(false, Type, __VA_ARGS__)
/// Describes an enumeration of flags, whose values are written as the names of their bits: "Bold, Italic".
#define DESCRIBE_FLAGS(Type, ...) DESCRIBE_ENUM_AS(true, Type, __VA_ARGS__)

#define DESCRIBE_ENUM_AS(flags, Type, ...)                                             \
    inline const ::Base::EnumInfo& EnumInfoOf(Type) {                                  \
        using enum Type;                                                               \
        static const ::Base::EnumInfo info(#Type, #__VA_ARGS__, {__VA_ARGS__}, flags); \
        return info;                                                                   \
    }

template <class Enum>
concept DescribedEnum = std::is_enum_v<Enum> && requires(Enum member) {
    EnumInfoOf(member);
};

template <DescribedEnum Enum>
std::string EnumName(Enum member) {
    return EnumInfoOf(member).NameOf(static_cast<int64_t>(member));
}

template <DescribedEnum Enum>
std::optional<Enum> TryParseEnum(std::string_view text, bool ignoreCase = false) {
    const std::optional<int64_t> number = EnumInfoOf(Enum()).TryParse(text, ignoreCase);
    return number ? std::optional(static_cast<Enum>(*number)) : std::nullopt;
}

template <DescribedEnum Enum>
Enum ParseEnum(std::string_view text, bool ignoreCase = false) {
    return static_cast<Enum>(EnumInfoOf(Enum()).Parse(text, ignoreCase));
}

template <DescribedEnum Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const auto& member : EnumInfoOf(Enum()).Members()) values.push_back(static_cast<Enum>(member.number));
    return values;
}

/// Gives a scoped enumeration the operators of a set of flags.
#define FLAG_OPERATORS(Type)                                                           \
    constexpr Type operator|(Type a, Type b) { return Type(int64_t(a) | int64_t(b)); } \
    constexpr Type operator&(Type a, Type b) { return Type(int64_t(a) & int64_t(b)); } \
    constexpr Type operator~(Type a) { return Type(~static_cast<std::underlying_type_t<Type>>(a)); }

/// Whether every bit of `flag` is in `flags`.
template <class Enum>
constexpr bool HasFlag(Enum flags, Enum flag) {
    return (static_cast<int64_t>(flags) & static_cast<int64_t>(flag)) == static_cast<int64_t>(flag);
}

}
