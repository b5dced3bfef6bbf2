#pragma once

#include "framework/ui/binding/text_substitution.h"
#include "framework/ui/binding/ui_data_storage_node.h"

namespace Zelvoran::Ui {

/// What every label has: a look, and the formatting that fills placeholders and adds a prefix and a suffix.
class UiDataStorageNodeTextCommon : public UiDataStorageNode, public IUiDataStorageTextSubstitution {
public:
    static void Describe(Reflect<UiDataStorageNodeTextCommon>& type);

    StringValue prefix;
    StringValue suffix;
    ColourValue colour;
    FontValue font;
    GlyphraFontValue proFont;
    FontStyleValue fontStyle;
    GlyphraFontStyleValue proFontStyle;
    FloatValue fontSize;
    FloatValue fontScale;
    /// The sources of placeholders, which must not form a cycle.
    std::vector<Shared<UiDataStorageNode>> substitutionList;
    bool bypassFormatting = false;

    const std::string& SubstitutionIdentifier() const override { return identifier; }
    /// What a populator shows, given the node's text or, while that is unassigned, the label's authored one.
    std::string Format(const std::string& originalText) override;
    virtual std::string FormatText(const std::string& originalText);

    void OnAfterLoad() override;
    void RemapReferences(const ReferenceMap& referenceMap) override;

private:
    std::string ProcessSubstitutions(const std::string& text) const;

    /// Older spellings of `substitutionList`, merged into it on loading.
    std::vector<Shared<UiDataStorageNode>> substitutionTextList;
    std::vector<Shared<UiDataStorageNode>> substitutionStringList;
    std::vector<Shared<UiDataStorageNode>> substitutionLocalisationList;
};

/// A label with its text, of either kind.
template <class TextValue>
class UiDataStorageNodeTextCommonOf : public UiDataStorageNodeTextCommon {
public:
    static void Describe(Reflect<UiDataStorageNodeTextCommonOf>& type) {
        type.Field("text", &UiDataStorageNodeTextCommonOf::text);
    }

    TextValue text;

    bool Assigned() const override { return text.Assigned(); }
    void RemapReferences(const ReferenceMap& referenceMap) override {
        UiDataStorageNodeTextCommon::RemapReferences(referenceMap);
        text.RemapReference(referenceMap);
    }
};

/// A label that shows the translation of a key.
class UiDataStorageNodeText : public UiDataStorageNodeTextCommonOf<LocalisationValue> {
public:
    std::string AssignedText() override { return text.Value().Value(); }

    void OnInitialise(const Ref<UiDataStorageNode>& original) override;
    void OnShutdown() override;

private:
    void OnLanguageChanged() { text.Refresh(); }
};

/// A label that shows a text as it is given.
class UiDataStorageNodeRawText : public UiDataStorageNodeTextCommonOf<UiDataStorageNode::StringValue> {
public:
    std::string AssignedText() override { return text.Value(); }
};

class UiDataStorageNodeApplicationNameText : public UiDataStorageNodeRawText {
public:
    bool Assigned() const override { return true; }
    std::string AssignedText() override;
    std::string FormatText(const std::string& originalText) override;
};

/// Shows the version and the build number: "1.4.2.57".
class UiDataStorageNodeVersionText : public UiDataStorageNodeRawText {
public:
    bool Assigned() const override { return true; }
    std::string AssignedText() override;
    std::string FormatText(const std::string& originalText) override;
    /// Follows after another ".", unless it is empty.
    virtual std::string Suffix() const { return {}; }
};

}
