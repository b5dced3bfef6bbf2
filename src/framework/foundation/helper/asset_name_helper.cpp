/*
 * Splits names at underscores into lower-case parts and compares runs of parts with the wanted
 * components. The rules that depend on order differ mainly in the index at which they ask for a
 * match. Substitution uses the same matching but writes its result from the parts in their
 * original case.
 */
#include "framework/foundation/helper/asset_name_helper.h"

#include <algorithm>
#include <set>

#include "base/culture.h"
#include "base/errors.h"
#include "base/text.h"

namespace Zelvoran::Helper::AssetNameHelper {
namespace {

using Parts = std::vector<std::string>;

Parts LowerCaseParts(std::string_view name) { return Base::Split(Base::ToLower(name), "_"); }

// Callers may pass a start that is negative or too near the end. Both bounds are checked before
// the comparison, which would otherwise read outside the parts.
bool MatchesAt(const Parts& parts, ptrdiff_t start, const Parts& components) {
    return start >= 0 && start + std::ssize(components) <= std::ssize(parts) &&
           std::equal(components.begin(), components.end(), parts.begin() + start);
}

}

bool CompareAssetName(std::string_view assetName, CompareRule compareRule,
                      const std::vector<std::string>& nameComponents) {
    if (nameComponents.empty()) throw Base::ArgumentError("There must be at least one name component");
    const Parts parts = LowerCaseParts(assetName);
    Parts components;
    // Components are lowered but not split, so one that contains an underscore equals no part.
    for (const std::string& component : nameComponents) components.push_back(Base::ToLower(component));
    const ptrdiff_t tail = std::ssize(parts) - std::ssize(components);

    switch (compareRule) {
        case CompareRule::AnyOrder: {
            const auto isWanted = [&](const std::string& part) { return std::ranges::count(components, part) > 0; };
            // The set counts a repeated part once: "Oak_Big_Oak" has two distinct wanted parts for
            // the components oak and big, where counting all parts would give three.
            return std::ranges::count_if(std::set(parts.begin(), parts.end()), isWanted) == std::ssize(components);
        }
        case CompareRule::MustMatchOrder: {
            // Searching backwards finds the last occurrence, and a missing component gives -1,
            // which MatchesAt rejects. In "a_b_a_c" the start is 2, so a, c matches and a, b does
            // not.
            const ptrdiff_t last = parts.rend() - std::find(parts.rbegin(), parts.rend(), components.front()) - 1;
            return components.size() > 1 && MatchesAt(parts, last, components);
        }
        case CompareRule::MustMatchOrderFromStart: return MatchesAt(parts, 0, components);
        case CompareRule::MustNotMatchOrderFromStart: return !MatchesAt(parts, 0, components);
        case CompareRule::EndsWith: return MatchesAt(parts, tail, components);
        // A name with fewer parts than components has a negative tail, so it cannot match and
        // passes this rule.
        case CompareRule::MustNotEndWith: return !MatchesAt(parts, tail, components);
    }
    return false;
}

bool CompareAssetName(std::string_view assetName, const std::vector<std::string>& nameComponents) {
    return CompareAssetName(assetName, CompareRule::AnyOrder, nameComponents);
}

// An empty list accepts every name. Checking stops at the first rule that fails.
bool CompareAssetName(std::string_view assetName, const std::vector<CompareInfo>& compareInfos) {
    return std::ranges::all_of(compareInfos, [&](const CompareInfo& info) {
        return CompareAssetName(assetName, info.compareRule, info.nameComponents);
    });
}

std::string SubstituteAssetName(std::string_view assetName, std::string_view fromComponent,
                                std::string_view toComponent) {
    const Parts parts = Base::Split(assetName, "_");
    const Parts lowerCaseParts = LowerCaseParts(assetName);
    const Parts from = LowerCaseParts(fromComponent);
    Parts result;
    for (size_t index = 0; index < parts.size();) {
        const bool matches = MatchesAt(lowerCaseParts, index, from);
        result.emplace_back(matches ? toComponent : parts[index]);
        // Steps over the whole match, so replaced parts are not matched again: "Tree_Big_Oak" with
        // "big_oak" to "Pine" gives "Tree_Pine".
        index += matches ? from.size() : 1;
    }
    return Base::Join(result, "_");
}

}
