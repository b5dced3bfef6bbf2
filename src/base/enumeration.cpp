#include "base/enumeration.h"

#include <algorithm>
#include <charconv>

#include "base/errors.h"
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
    int64_t combined = 0;
    for (const std::string& piece : Split(text, ",")) {
        const std::string word = Trim(piece);
        const auto found = std::ranges::find_if(members, [&](const Member& member) {
            return ignoreCase ? EqualsIgnoringCase(member.name, word) : member.name == word;
        });
        int64_t number = 0;
        if (found != members.end()) {
            number = found->number;
        } else {
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
            if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
        }
        combined |= number;
    }
    return combined;
}

int64_t EnumInfo::Parse(std::string_view text, bool ignoreCase) const {
    if (const std::optional<int64_t> number = TryParse(text, ignoreCase)) return *number;
    throw ArgumentError("'" + std::string(text) + "' is not a member of " + name);
}

}
