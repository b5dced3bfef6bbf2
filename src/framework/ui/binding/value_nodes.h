#pragma once

#include "engine/ui/fitters.h"
#include "framework/ui/binding/text_substitution.h"
#include "framework/ui/binding/ui_data_storage_node.h"

namespace Zelvoran::Ui {

/// One authored value that many data values can link to, and that game code can override for all of them at once.
template <class T>
class UiDataStorageNodeValue : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeValue>& type);

    /// The authored value.
    virtual const T& Value() const;
    virtual bool Assigned() const;
    /// The override if there is one, else `Value`.
    const T& AssignedValue() const;

    /// Neither raises an event: linked values show the change when they are next read.
    virtual void Override(T replacement);
    void CancelOverride() { overridden = false; }

    bool InitialisesFirst() const override { return true; }

protected:
    UiDataStorageNodeValue() = default;

    T value{};
    bool used = true;
    T overrideValue{};
    bool overridden = false;
};

template <class Enumeration>
using UiDataStorageNodeEnumerationValue = UiDataStorageNodeValue<Enumeration>;

/// The value nodes that add nothing to their type. Each is a class of its own so that content can name it.
#define UI_PLAIN_VALUE_NODES(KIND)                                                \
    KIND(UiDataStorageNodeBooleanValue, bool)                                     \
    KIND(UiDataStorageNodeIntegerValue, int)                                      \
    KIND(UiDataStorageNodeFloatValue, float)                                      \
    KIND(UiDataStorageNodeColourValue, Colour)                                    \
    KIND(UiDataStorageNodeRectangleValue, Rect)                                   \
    KIND(UiDataStorageNodeVector2Value, Vector2)                                  \
    KIND(UiDataStorageNodeVector3Value, Vector3)                                  \
    KIND(UiDataStorageNodeSpriteValue, Shared<Engine::Sprite>)                    \
    KIND(UiDataStorageNodeSpriteArrayValue, SpriteArray)                          \
    KIND(UiDataStorageNodeTextureValue, Shared<Engine::Texture>)                  \
    KIND(UiDataStorageNodeMaterialValue, Shared<Engine::Material>)                \
    KIND(UiDataStorageNodePrefabValue, Shared<GameObject>)                        \
    KIND(UiDataStorageNodeRectTransformValue, Ref<Engine::RectTransform>)         \
    KIND(UiDataStorageNodeRectTransformChildValue, Ui::RectTransformChild)        \
    KIND(UiDataStorageNodeFontValue, Shared<Engine::Font>)                        \
    KIND(UiDataStorageNodeVideoClipValue, Shared<Engine::VideoClip>)              \
    KIND(UiDataStorageNodeCacheUrlValue, Shared<Cache::CacheUrl>)                 \
    KIND(UiDataStorageNodeTransformInsetValue, Shared<RectTransformInset>)        \
    KIND(UiDataStorageNodeStringBoolPairValue, StringPair<bool>)                  \
    KIND(UiDataStorageNodeStringIntPairValue, StringPair<int>)                    \
    KIND(UiDataStorageNodeStringFloatPairValue, StringPair<float>)                \
    KIND(UiDataStorageNodeInputContentTypeValue, InputContentType)                \
    KIND(UiDataStorageNodeFontStyleValue, Engine::FontStyle)                      \
    KIND(UiDataStorageNodeGlyphraFontStyleValue, Engine::FontStyles)              \
    KIND(UiDataStorageNodeTextAnchorValue, Engine::ChildAlignment)                \
    KIND(UiDataStorageNodeAspectModeValue, Engine::AspectRatioFitter::AspectMode) \
    KIND(UiDataStorageNodeButtonAnimationValue, ButtonAnimation)

#define UI_DECLARE_VALUE_NODE(Name, Type) \
    class Name : public UiDataStorageNodeValue<Type> {};
UI_PLAIN_VALUE_NODES(UI_DECLARE_VALUE_NODE)
#undef UI_DECLARE_VALUE_NODE

class UiDataStorageNodeGlyphraFontValue : public UiDataStorageNodeValue<Shared<Engine::Font>> {};

/// A value node that fills placeholders, with no formatting of its own.
template <class T>
class UiDataStorageNodeSubstitutionValue : public UiDataStorageNodeValue<T>, public IUiDataStorageTextSubstitution {
public:
    const std::string& SubstitutionIdentifier() const override { return this->identifier; }
    bool Assigned() const override { return UiDataStorageNodeValue<T>::Assigned(); }
    std::string Format(const std::string& originalText) override { return originalText; }
};

class UiDataStorageNodeStringValue : public UiDataStorageNodeSubstitutionValue<std::string> {
public:
    std::string AssignedText() override { return AssignedValue(); }
};

/// A localisation key, translated once the asset is initialised and again when the language changes.
class UiDataStorageNodeLocalisationValue : public UiDataStorageNodeSubstitutionValue<LocalisationString> {
public:
    std::string AssignedText() override { return AssignedValue().Value(); }
    /// The replacement is translated like the authored key.
    void Override(LocalisationString replacement) override;

    void OnInitialise(const Ref<UiDataStorageNode>& original) override;
    void OnShutdown() override;

private:
    void OnLanguageChanged();
};

/// The application's name or version. An override does not change the text.
class UiDataStorageNodeConstantStringValue : public UiDataStorageNodeSubstitutionValue<ConstantString> {
public:
    using ConstantValue = ConstantString;

    static std::string TextOf(ConstantValue constant);

    std::string AssignedText() override { return TextOf(value); }
};

/// A colour that can differ from language to language.
class UiDataStorageNodeLocalisedColourValue : public UiDataStorageNodeColourValue {
public:
    static void Describe(Reflect<UiDataStorageNodeLocalisedColourValue>& type);

    struct Entry {
        static void Describe(Reflect<Entry>& type);

        std::string language;
        Colour value;
        bool used = true;
        Shared<UiDataStorageNodeColourValue> reference;
    };

    const Colour& Value() const override;
    bool Assigned() const override;
    void OnAfterLoad() override;

private:
    const Entry* CurrentEntry() const;

    Shared<UiDataStorageNodeColourValue> reference;
    std::vector<Entry> entryList;
    OrderedMap<std::string, Entry> map;
};

}
