/*
 * Parses, prints, compares and steps dotted versions held as a list of integers. Comparison and
 * padded printing read components through `ComponentOf`, which supplies 0 past the end, while the
 * sub-version functions look at the stored components alone. Operations return new versions and
 * leave their operands unchanged.
 */
#include "framework/foundation/version_number.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "base/json.h"
#include "base/maths.h"
#include "base/parse.h"
#include "base/text.h"

namespace Zelvoran {
namespace {

int ComponentOf(const VersionNumber& version, int index) {
    return index < version.Length() ? version.ValueList()[index] : 0;
}

}

VersionNumber::VersionNumber(std::string_view stringValue) {
    std::optional<VersionNumber> parsed = TryParse(stringValue);
    if (!parsed) throw Base::ArgumentError(Base::Concat("Value: ", stringValue, ": is not a valid version number"));
    *this = std::move(*parsed);
}

VersionNumber::VersionNumber(const VersionNumber& other, int revision) : valueList(other.valueList) {
    valueList.push_back(revision);
}

std::optional<VersionNumber> VersionNumber::TryParse(std::string_view text) {
    VersionNumber version;
    // A default version already holds a 0, which would turn "1.2" into 0.1.2.
    version.valueList.clear();
    for (const std::string& piece : Base::Split(text, ".")) {
        const std::optional<int> component = Base::TryParseInt(piece);
        if (!component) return std::nullopt;
        version.valueList.push_back(*component);
    }
    return version;
}

std::string VersionNumber::ToString(int length) const {
    std::vector<std::string> pieces;
    // `length` pads but never cuts: 1.2 gives "1.2.0" for 3 and "1.2" for 1.
    for (int index = 0; index < std::max(length, Length()); ++index) {
        pieces.push_back(std::to_string(ComponentOf(*this, index)));
    }
    return Base::Join(pieces, ".");
}

VersionNumber VersionNumber::Rounded() const {
    // Removing the only component would leave nothing to step.
    if (Length() == 1) return *this;
    VersionNumber outer = *this;
    outer.valueList.pop_back();
    return outer + 1;
}

bool VersionNumber::IsSubVersion(const VersionNumber& outerVersion) const {
    const std::vector<int>& outer = outerVersion.valueList;
    // The size check also keeps `std::equal` within this list. Zeros count here: 1.2.0 is a
    // sub-version of 1.2 although the two compare equal.
    return outer.size() < valueList.size() && std::equal(outer.begin(), outer.end(), valueList.begin());
}

VersionNumber VersionNumber::ReplaceOuter(const VersionNumber& fromOuterVersion,
                                          const VersionNumber& toOuterVersion) const {
    if (!IsSubVersion(fromOuterVersion)) return *this;
    VersionNumber replaced = toOuterVersion;
    // Replacing 1.2 by 3 turns 1.2.7 into 3.7.
    replaced.valueList.insert(replaced.valueList.end(), valueList.begin() + fromOuterVersion.Length(), valueList.end());
    return replaced;
}

int VersionNumber::CompareTo(const VersionNumber& other) const {
    for (int index = 0; index < std::max(Length(), other.Length()); ++index) {
        const int mine = ComponentOf(*this, index);
        const int theirs = ComponentOf(other, index);
        // Components compare as numbers, so 1.2 comes before 1.10.
        if (mine != theirs) return mine < theirs ? -1 : 1;
    }
    return 0;
}

// From the innermost component outwards, so that trailing zeros add nothing.
size_t VersionNumber::GetHashCode() const {
    size_t hash = 0;
    // Equal versions must hash alike: 1.2 and 1.2.0 both give 2 * 1009 + 1 = 2019.
    for (int index = Length() - 1; index >= 0; --index) hash = hash * 1009 + static_cast<size_t>(valueList[index]);
    return hash;
}

VersionNumber VersionNumber::Stepped(double amount) const {
    VersionNumber stepped = *this;
    // The sum is formed as a double, so 2147483647 + 1 does not overflow before `Saturate` turns
    // it back into an integer.
    stepped.valueList.back() = Base::Saturate(valueList.back() + amount);
    return stepped;
}

VersionNumber VersionNumber::FromJson(const Base::Json& json) { return VersionNumber(json.AsText()); }

Base::Json VersionNumber::ToJson() const { return ToString(); }

}
