/*
 * Translates between the numbers and names of an enumeration for the templates and macros of its
 * header. The constructor pairs names with numbers once, and NameOf and TryParse then search that
 * list in the order described.
 */
#include "base/enumeration.h"

#include <algorithm>
#include <functional>

#include "base/errors.h"
#include "base/parse.h"
#include "base/text.h"
#include "base/type_name.h"

namespace Base {

EnumInfo::EnumInfo(std::string_view name, std::string_view commaSeparatedNames, std::initializer_list<Number> numbers,
                   bool flags)
    : name(WithoutScope(name)), flags(flags) {
    const std::vector<std::string> names = Split(commaSeparatedNames, ",");
    // Pairs by position: the size of the list so far is the index of the next name. Fewer names
    // than numbers makes `at` throw.
    for (const Number& number : numbers) members.push_back({Trim(names.at(members.size())), number.value});
}

std::string EnumInfo::NameOf(int64_t number) const {
    // An exact match wins before any splitting into bits; of members sharing a number, the first
    // described gives the name.
    const auto found = std::ranges::find(members, number, &Member::number);
    if (found != members.end()) return found->name;
    if (!flags || number == 0) return std::to_string(number);
    // The widest members first, so that a member that is itself a union of bits names them together.
    std::vector<const Member*> widest;
    for (const Member& member : members) widest.push_back(&member);
    // Compared as unsigned, so a negative number, which has the top bit set, counts as widest.
    std::ranges::stable_sort(widest, std::greater{}, [](const Member* member) { return uint64_t(member->number); });
    uint64_t left = uint64_t(number);
    std::vector<const Member*> taken;
    for (const Member* member : widest) {
        const uint64_t bits = uint64_t(member->number);
        // With A = 1, B = 2, AB = 3 and C = 4, the number 7 takes C, then AB, and reads "AB, C"
        // once reversed. A member of value 0 would match anything, so it is passed over.
        if (bits != 0 && (left & bits) == bits) {
            taken.push_back(member);
            left &= ~bits;
        }
    }
    if (left != 0) return std::to_string(number);
    std::ranges::reverse(taken);
    std::string joined;
    for (const Member* member : taken) joined += (joined.empty() ? "" : ", ") + member->name;
    return joined;
}

std::optional<int64_t> EnumInfo::TryParse(std::string_view text, bool ignoreCase) const {
    const std::string whole = Trim(text);
    // A number stands alone, as the decimal value itself; names may be joined as flags.
    if (!whole.empty() && std::string_view("0123456789+-").find(whole[0]) != std::string_view::npos) {
        // The number need not belong to a member.
        return TryParseLong(whole, NumberStyle::Strict);
    }
    int64_t combined = 0;
    for (const std::string& piece : Split(whole, ",")) {
        const std::string word = Trim(piece);
        const auto found = std::ranges::find_if(members, [&](const Member& member) {
            return ignoreCase ? EqualsIgnoringCase(member.name, word) : member.name == word;
        });
        // One unknown word rejects the whole text.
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
