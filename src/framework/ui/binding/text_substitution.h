#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/prelude.h"

namespace Zelvoran::Ui {

class UiDataStorageNode;

/// A node that can fill the placeholder "{identifier}" in another text.
class IUiDataStorageTextSubstitution {
public:
    virtual ~IUiDataStorageTextSubstitution() = default;

    virtual const std::string& SubstitutionIdentifier() const = 0;
    virtual bool Assigned() const = 0;
    virtual std::string AssignedText() = 0;
    virtual std::string Format(const std::string& originalText) = 0;

    /// What takes the placeholder's place; nothing unless `Assigned`.
    std::optional<std::string> SubstitutionText();
};

/// The first source of that identifier. Empty entries are skipped.
Ref<IUiDataStorageTextSubstitution> FindSubstitution(const std::vector<Shared<UiDataStorageNode>>& sources,
                                                     std::string_view identifier);

enum class PlaceholderSpan { AnyText, OneLine };
using PlaceholderLookup = std::function<std::optional<std::string>(std::string_view identifier)>;

/// Replaces each "{identifier}" for which `lookup` has a text. Inserted text is not searched again.
std::string ReplacePlaceholders(std::string_view text, PlaceholderSpan span, const PlaceholderLookup& lookup);

}
