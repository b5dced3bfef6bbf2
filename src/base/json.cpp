/*
 * Converts between JSON text and `Json` values. For reading, the library's event parser drives
 * `Builder`, which keeps the open containers on a stack and attaches each one to its parent once
 * it is closed. For writing, `Append` walks the value recursively into one string. The accessors
 * check the kind first, then try to convert, and end in `ThrowExpected` when neither works. The
 * text, items and members of a value stay empty unless its kind uses them, and several methods
 * rely on that instead of testing the kind.
 */
#include "base/json.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "base/errors.h"
#include "base/text.h"

namespace Base {
namespace {

/// Builds a `Json` from the parser's events, without recursion, so that depth is ours to limit.
class Builder {
public:
    using Library = nlohmann::json;

    bool null() { return Put({}); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(int64_t value) { return Put(value); }
    // Above the int64_t range the value becomes a real and may lose digits: 18446744073709551615
    // turns into about 1.8446744073709552e19.
    bool number_unsigned(uint64_t value) {
        return std::in_range<int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Library::binary_t&) { return false; }
    bool start_object(size_t) { return Open(Json::Object()); }
    bool start_array(size_t) { return Open(Json::List()); }
    // Look-ups take the first of two equal keys, so a second one would be ignored without a word.
    bool key(std::string& name) {
        if (!keys.back().insert(name).second) throw FormatError("the key '" + name + "' appears twice in one object");
        open.back().Members().emplace_back(std::move(name), Json());
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(size_t, const std::string&, const std::exception& error) {
        // The library's messages start with a bracketed identifier; the cut drops it and keeps the
        // position and the reason.
        const std::string_view message = error.what();
        throw FormatError(std::string(message.substr(message.find("] ") + 2)));
    }

    Json result;

private:
    // Stores a complete value where the parser stands: as the result, as the next list item, or
    // over the null that `key` appended for the newest member. `key` must therefore have run
    // before a member's value arrives.
    bool Put(Json value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().IsList()) {
            open.back().Add(std::move(value));
        } else {
            open.back().Members().back().second = std::move(value);
        }
        return true;
    }
    bool Open(Json container) {
        // Tested before the push, so 128 containers may be open at once and the 129th throws.
        // Plain values inside the innermost one don't count.
        if (open.size() == Json::maximumDepth) throw FormatError("the JSON is nested too deeply");
        keys.emplace_back();
        open.push_back(std::move(container));
        return true;
    }
    // The container has to leave the stack before `Put` runs, because `Put` attaches to whatever
    // is then on top: the parent, or `result` when the stack is empty.
    bool Close() {
        Json finished = std::move(open.back());
        open.pop_back();
        keys.pop_back();
        return Put(std::move(finished));
    }

    // The containers not yet closed, innermost last. `keys` grows and shrinks in step with it.
    std::vector<Json> open;
    /// Those of each open object, and an empty set for each open list.
    std::vector<std::unordered_set<std::string>> keys;
};

// Succeeds only when the number takes up the whole text: "12" gives 12, while "12 ", "+12" and an
// empty text give nothing.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

// The library adds the quotes and escapes. Malformed UTF-8 is replaced by a substitute character,
// where the default handler would throw.
void AppendText(std::string& out, const std::string& text) {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Values that are not finite become quoted texts, which `AsDouble` can read back. A whole real
// such as 3 formats as "3" and gets ".0", so that parsing it gives a real again and not an
// integer.
void AppendReal(std::string& out, double value) {
    if (!std::isfinite(value)) return AppendText(out, std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
    const std::string digits = fmt::format("{}", value);
    out += digits;
    if (digits.find_first_of(".e") == digits.npos) out += ".0";
}

void Append(std::string& out, const Json& json, bool indented, int depth) {
    const auto newLine = [&](int level) {
        if (indented) out.append("\n").append(2 * level, ' ');
    };
    const auto container = [&](const char* brackets, const auto& entries, auto appendEntry) {
        out += brackets[0];
        for (const auto& entry : entries) {
            if (&entry != &entries.front()) out += ',';
            newLine(depth + 1);
            appendEntry(entry);
        }
        // An empty container gets no line break at all and stays "[]" or "{}" even when indented.
        if (!entries.empty()) newLine(depth);
        out += brackets[1];
    };

    switch (json.GetKind()) {
        case Json::Kind::Null: out += "null"; break;
        case Json::Kind::Boolean: out += json.AsBoolean() ? "true" : "false"; break;
        case Json::Kind::Integer: out += std::to_string(json.AsInteger()); break;
        case Json::Kind::Real: AppendReal(out, json.AsDouble()); break;
        case Json::Kind::Text: AppendText(out, json.AsText()); break;
        case Json::Kind::List:
            container("[]", json.Items(), [&](const Json& item) { Append(out, item, indented, depth + 1); });
            break;
        case Json::Kind::Object:
            container("{}", json.Members(), [&](const Json::Member& member) {
                AppendText(out, member.first);
                out += indented ? ": " : ":";
                Append(out, member.second, indented, depth + 1);
            });
    }
}

}

// Goes through the float's own shortest digits: 0.1f becomes "0.1" and then the double 0.1, where
// a direct conversion would give 0.10000000149011612.
Json::Json(float value) : Json(ParseWhole<double>(fmt::format("{}", value)).value_or(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// By value, so that a value can be replaced by one of its own parts.
Json& Json::operator=(Json other) noexcept {
    kind = other.kind;
    integer = other.integer;
    real = other.real;
    text.swap(other.text);
    items.swap(other.items);
    members.swap(other.members);
    return *this;
}

Json Json::List(std::initializer_list<Json> items) {
    Json list;
    list.kind = Kind::List;
    list.items = items;
    return list;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object.kind = Kind::Object;
    object.members = members;
    return object;
}

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The last two arguments reject text after the value and skip comments. The returned flag
    // needs no check, since `Builder` reports errors by throwing.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    return std::move(builder.result);
}

std::string Json::ToString(bool indented) const {
    std::string out;
    Append(out, *this, indented, 0);
    return out;
}

// A boolean is kept in `integer` as 0 or 1. Integers are not accepted, so 1 throws.
bool Json::AsBoolean() const {
    if (IsBoolean()) return integer != 0;
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    ThrowExpected("true or false");
}

int64_t Json::AsInteger() const {
    if (IsInteger()) return integer;
    // The strict bound keeps the cast defined, and infinity fails it. 3.0 gives 3; 3.5 and
    // not-a-number fail the comparison with `trunc` and end in the exception.
    if (kind == Kind::Real && real == std::trunc(real) && std::abs(real) < 0x1p63) return static_cast<int64_t>(real);
    if (const auto number = ParseWhole<int64_t>(text)) return *number;
    ThrowExpected("a whole number");
}

double Json::AsDouble() const {
    if (IsNumber()) return IsInteger() ? static_cast<double>(integer) : real;
    if (const auto number = ParseWhole<double>(text)) return *number;
    ThrowExpected("a number");
}

const std::string& Json::AsText() const {
    if (!IsText()) ThrowExpected("a text");
    return text;
}

const std::vector<Json>& Json::Items() const {
    if (!IsList()) ThrowExpected("a list");
    return items;
}

const std::vector<Json::Member>& Json::Members() const {
    if (!IsObject()) ThrowExpected("an object");
    return members;
}

// `as_const` selects the const overload, which does the check; without it these would call
// themselves. Casting const away is valid because the object itself is not const here.
std::vector<Json>& Json::Items() { return const_cast<std::vector<Json>&>(std::as_const(*this).Items()); }
std::vector<Json::Member>& Json::Members() { return const_cast<std::vector<Member>&>(std::as_const(*this).Members()); }
Json* Json::Find(std::string_view name) { return const_cast<Json*>(std::as_const(*this).Find(name)); }

const Json* Json::Find(std::string_view name) const {
    const auto found = std::ranges::find(members, name, &Member::first);
    return found == members.end() ? nullptr : &found->second;
}

const Json& Json::At(std::string_view name) const {
    if (const Json* found = Find(name)) return *found;
    throw FormatError(fmt::format("'{}' is missing", name));
}

// A replaced member keeps its place and a new one goes last. On a value that is no object, `Find`
// gives null and `Members` throws. Adding another member may move the storage, so don't hold on to
// the returned reference.
Json& Json::Set(std::string_view name, Json value) {
    if (Json* found = Find(name)) return *found = std::move(value);
    return Members().emplace_back(name, std::move(value)).second;
}

// Erasing shifts the later members forward, which keeps their order but invalidates pointers to
// them.
Json Json::Take(std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::first);
    if (found == members.end()) return {};
    Json taken = std::move(found->second);
    members.erase(found);
    return taken;
}

Json& Json::Add(Json item) { return Items().emplace_back(std::move(item)); }

// Compares the kind too, so the integer 1 differs from the real 1.0, and members must be in the
// same order.
bool Json::operator==(const Json& other) const = default;

void Json::ThrowExpected(std::string_view wanted) const {
    // Lists and objects are only named, to keep the message short; other values are written out,
    // as in: expected a number, not true.
    const std::string found = IsList() ? "a list" : IsObject() ? "an object" : ToString();
    throw FormatError(fmt::format("expected {}, not {}", wanted, found));
}

}
