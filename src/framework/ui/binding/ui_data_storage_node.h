#pragma once

#include <string>
#include <vector>

#include "base/colour.h"
#include "base/rect.h"
#include "engine/text/font.h"
#include "engine/ui/padding.h"
#include "framework/content/data/data_storage_node.h"
#include "framework/core/vantor_behaviour.h"
#include "framework/ui/binding/data_value.h"

namespace Engine {
class Material;
class Texture;
class VideoClip;
}

namespace Zelvoran::Ui {

class UiDataStorageAsset;
class UiDataStorageNodeAnimate;
class UiManager;

/// One element or value of a panel. Game code writes to it, and a populator in the scene shows it.
class UiDataStorageNode : public DataStorageNode, public ExtendedSerialisationBehaviour::ISerialisationControl {
public:
    static void Describe(Reflect<UiDataStorageNode>& type);

    enum class ActionState { Continue, Stop };

    using ReferenceMap = Ui::ReferenceMap;
    using StringBoolPair = StringPair<bool>;
    using StringIntPair = StringPair<int>;
    using StringFloatPair = StringPair<float>;
    using RectTransformChild = Ui::RectTransformChild;

    using IDataValue = Ui::IDataValue;
    using IShaderName = Ui::IShaderName;
    template <class T>
    using DataValue = Ui::DataValue<T>;
    template <class Enumeration>
    using EnumerationValue = Ui::DataValue<Enumeration>;

    using BooleanValue = DataValue<bool>;
    using IntegerValue = DataValue<int>;
    using FloatValue = DataValue<float>;
    using StringValue = EmptiableValue<std::string>;
    using LocalisationValue = Ui::LocalisationValue;
    using ColourValue = DataValue<Colour>;
    using RectangleValue = DataValue<Rect>;
    using Vector3Value = DataValue<Vector3>;
    using SpriteValue = DataValue<Shared<Engine::Sprite>>;
    using SpriteArrayValue = DataValue<SpriteArray>;
    using TextureValue = DataValue<Shared<Engine::Texture>>;
    using MaterialValue = DataValue<Shared<Engine::Material>>;
    using PrefabValue = DataValue<Shared<GameObject>>;
    using RectTransformValue = DataValue<Ref<Engine::RectTransform>>;
    using RectTransformChildValue = DataValue<RectTransformChild>;
    using FontValue = DataValue<Shared<Engine::Font>>;
    /// Plain and rich labels share their fonts.
    using GlyphraFontValue = FontValue;
    using VideoClipValue = DataValue<Shared<Engine::VideoClip>>;
    using CacheUrlValue = Ui::CacheUrlValue;
    using TransformInsetValue = DataValue<Shared<RectTransformInset>>;
    using StringBoolPairValue = EmptiableValue<StringBoolPair>;
    using StringIntPairValue = EmptiableValue<StringIntPair>;
    using StringFloatPairValue = EmptiableValue<StringFloatPair>;
    using ColourShaderValue = ShaderValue<Colour>;
    using FloatShaderValue = ShaderValue<float>;
    using FontStyleValue = EnumerationValue<Engine::FontStyle>;
    using GlyphraFontStyleValue = EnumerationValue<Engine::FontStyles>;
    using TextAnchorValue = EnumerationValue<Engine::ChildAlignment>;
    using InputContentTypeValue = EnumerationValue<InputContentType>;

    /// Raised by the first `OnShutdown`.
    Event<> shutdownEvent;

    /// A copy shares its template's identifier, and is told from the other copies by its custom one.
    std::string identifier;
    std::string customIdentifier;

    std::string StorageIdentifier() const override { return identifier; }
    std::string GetDisplayName(int index, const DataStorageNodeList& nodeList) const override;
    bool Matches(const UiDataStorageNode& other) const { return identifier == other.identifier; }

    UiDataStorageAsset& GetDataStorageAsset() const;
    /// Empty unless the asset is initialised.
    Ref<UiManager> GetManager() const;
    Ref<ILocalisationConverter> LocalisationConverter() const;
    bool AllowPrefabReferences() const override;
    /// Whether other nodes may use this one while they initialise, so that its asset lists it before them.
    virtual bool InitialisesFirst() const { return false; }

    /// How many animate nodes are moving this node.
    int AnimatorReferenceCount() const { return animatorReferenceCount; }
    void StartAnimator() { ++animatorReferenceCount; }
    void StopAnimator() { --animatorReferenceCount; }

    /// `original` is the template of a copy, and empty when the whole asset is initialised.
    virtual void OnInitialise(const Ref<UiDataStorageNode>& original);
    virtual void OnShutdown();
    /// For a new copy, before it is initialised.
    virtual void OnAddNode(ReferenceMap& /*referenceMap*/) {}
    /// For a removed copy, before it is shut down.
    virtual void OnRemoveNode() {}
    /// Only the references that a kind lists here follow a copy; all others stay shared with the template.
    virtual void RemapReferences(const ReferenceMap& referenceMap);

protected:
    UiDataStorageNode() = default;

private:
    std::vector<Shared<UiDataStorageNodeAnimate>> animatorList;
    /// A copy registers before `animatorList` is remapped, so the two can differ.
    std::vector<Ref<UiDataStorageNodeAnimate>> registeredAnimators;
    int animatorReferenceCount = 0;
};

}
