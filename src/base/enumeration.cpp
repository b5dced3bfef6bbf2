#include "base/enumeration.h"

#include <algorithm>

#include "base/errors.h"
#include "base/parse.h"
#include "base/text.h"
#include "base/type_name.h"

namespace Base {

EnumInfo::EnumInfo(std::string_view name, std::string_view commaSeparatedNames, std::initializer_list<Number> numbers)
    : name(WithoutScope(name)) {
    const std::vector<std::string> names = Split(commaSeparatedNames, ",");
    for (const Number& number : numbers) members.push_back({Trim(names.at(members.size())), number.value});
}

std::string EnumInfo::NameOf(int64_t number) const {
    const auto found = std::ranges::find(members, number, &Member::number);
    return found != members.end() ? found->name : std::to_string(number);
}

std::optional<int64_t> EnumInfo::TryParse(std::string_view text, bool ignoreCase) const {
    const std::string whole = Trim(text);
    // A number stands alone, as the decimal value itself; names may be joined as flags.
    if (!whole.empty() && std::string_view("0123456789+-").find(whole[0]) != std::string_view::npos) {
        return TryParseLong(whole, NumberStyle::Strict);
    }
    int64_t combined = 0;
    for (const std::string& piece : Split(whole, ",")) {
        const std::string word = Trim(piece);
        const auto found = std::ranges::find_if(members, [&](const Member& member) {
            return ignoreCase ? EqualsIgnoringCase(member.name, word) : member.name == word;
        });
        if (found == members.end()) return std::nullopt;
        combined |= found->number;
    }
    return combined;
}

int64_t EnumInfo::Parse(std::string_view text, bool ignoreCase) const {
    if (const std::optional<int64_t> number = TryParse(text, ignoreCase)) return *number;
    throw ArgumentError("'" + std::string(text) + "' is not a member of " + name);
}

}
