#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

/// A JSON value. Members keep their order, and numbers remember whether they were integers.
class Json {
public:
    enum class Kind : uint8_t { Null, Boolean, Integer, Real, Text, List, Object };
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(std::nullptr_t) {}
    template <std::integral Number>
    Json(Number value) : kind(std::same_as<Number, bool> ? Kind::Boolean : Kind::Integer), integer(value) {}
    Json(double value) : kind(Kind::Real), real(value) {}
    /// Keeps the float's shortest decimal form, so 0.1f is written as 0.1.
    Json(float value);
    Json(std::string value) : kind(Kind::Text), text(std::move(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json List(std::initializer_list<Json> items = {});
    static Json Object(std::initializer_list<Member> members = {});
    /// Allows comments. Throws `FormatError` with line and column, also for nesting deeper than `maximumDepth`.
    static Json Parse(std::string_view text);
    static constexpr size_t maximumDepth = 128;

    /// Reals always have a point or an exponent; those that JSON lacks become "NaN", "Infinity" and "-Infinity".
    std::string ToString(bool indented = false) const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBoolean() const { return kind == Kind::Boolean; }
    bool IsInteger() const { return kind == Kind::Integer; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsObject() const { return kind == Kind::Object; }

    /// These throw `FormatError` for another kind. The first four also take a text that spells such a value.
    bool AsBoolean() const;
    int64_t AsInteger() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsText() const;
    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    /// Null when the member is absent or this is no object.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    /// Throws `FormatError` when the member is absent.
    const Json& At(std::string_view name) const;
    Json& Set(std::string_view name, Json value);
    /// Removes a member and returns it, or a null value.
    Json Take(std::string_view name);
    Json& Add(Json item);

    bool operator==(const Json& other) const;

private:
    [[noreturn]] void ThrowExpected(std::string_view wanted) const;

    Kind kind = Kind::Null;
    int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
};

}
