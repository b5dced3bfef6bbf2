#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Base {
class Json;
}

namespace Zelvoran {

/// A dotted version such as 1.10.2. Missing components count as 0, so 1.2 equals 1.2.0.
class VersionNumber {
public:
    explicit VersionNumber(int value = 0) : valueList{value} {}
    /// Throws `ArgumentError` where `TryParse` gives nothing.
    explicit VersionNumber(std::string_view stringValue);
    /// `other` with one more component.
    VersionNumber(const VersionNumber& other, int revision);

    static VersionNumber Zero() { return VersionNumber(); }
    static std::optional<VersionNumber> TryParse(std::string_view text);
    /// Content writes the text: "1.10".
    static VersionNumber FromJson(const Base::Json& json);
    Base::Json ToJson() const;

    /// From the outermost component; never empty.
    const std::vector<int>& ValueList() const { return valueList; }
    int Length() const { return static_cast<int>(valueList.size()); }
    /// Padded with zeros to at least `length` components.
    std::string ToString(int length = 0) const;

    /// The next version one level up: 1.2.3 gives 1.3. A single component stays.
    VersionNumber Rounded() const;
    /// Whether this is `outerVersion` followed by at least one more component.
    bool IsSubVersion(const VersionNumber& outerVersion) const;
    VersionNumber ReplaceOuter(const VersionNumber& fromOuterVersion, const VersionNumber& toOuterVersion) const;

    /// -1, 0 or 1.
    int CompareTo(const VersionNumber& other) const;
    bool operator==(const VersionNumber& other) const { return CompareTo(other) == 0; }
    std::weak_ordering operator<=>(const VersionNumber& other) const { return CompareTo(other) <=> 0; }
    size_t GetHashCode() const;

    /// These change the last component.
    VersionNumber operator+(int amount) const { return Stepped(amount); }
    VersionNumber operator-(int amount) const { return Stepped(-static_cast<double>(amount)); }
    VersionNumber& operator++() { return *this = *this + 1; }
    VersionNumber& operator--() { return *this = *this - 1; }

private:
    VersionNumber Stepped(double amount) const;

    std::vector<int> valueList;
};

}

template <>
struct std::hash<Zelvoran::VersionNumber> {
    size_t operator()(const Zelvoran::VersionNumber& version) const { return version.GetHashCode(); }
};
