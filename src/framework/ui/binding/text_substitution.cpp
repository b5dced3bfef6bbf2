/*
 * Fills placeholders in texts, and finds the node that supplies the text for an identifier. The
 * scan copies the text between replacements in pieces, so its cost doesn't depend on shifting the
 * string.
 */
#include "framework/ui/binding/text_substitution.h"

#include "framework/ui/binding/ui_data_storage_node.h"

namespace Zelvoran::Ui {

std::optional<std::string> IUiDataStorageTextSubstitution::SubstitutionText() {
    return Assigned() ? std::optional(Format(AssignedText())) : std::nullopt;
}

Ref<IUiDataStorageTextSubstitution> FindSubstitution(const std::vector<Shared<UiDataStorageNode>>& sources,
                                                     std::string_view identifier) {
    for (const Shared<UiDataStorageNode>& node : sources) {
        if (!node) continue;
        const auto source = node.Cast<IUiDataStorageTextSubstitution>();
        if (source->SubstitutionIdentifier() == identifier) return source;
    }
    return nullptr;
}

std::string ReplacePlaceholders(std::string_view text, PlaceholderSpan span, const PlaceholderLookup& lookup) {
    const char* const enders = span == PlaceholderSpan::OneLine ? "}\n" : "}";
    std::string result;
    size_t copied = 0;
    for (size_t open = text.find('{'); open != text.npos;) {
        const size_t close = text.find_first_of(enders, open);
        // Without an ender there can be no further placeholder, and the rest is copied as it
        // stands.
        if (close == text.npos) break;
        if (text[close] == '}') {
            if (const auto replacement = lookup(text.substr(open + 1, close - open - 1))) {
                result.append(text.substr(copied, open - copied)).append(*replacement);
                // In "Hi {name}!" the braces are at 3 and 8, so copying resumes at 9. An unknown
                // identifier leaves `copied` alone, which keeps its braces in the result.
                copied = close + 1;
            }
        }
        open = text.find('{', close);
    }
    return result.append(text.substr(copied));
}

}
