#pragma once

#include "framework/core/vantor_behaviour.h"
#include "framework/foundation/debug_logging.h"
#include "framework/ui/binding/ui_data_storage_node.h"
#include "framework/ui/populators/element_value.h"

namespace Zelvoran::Ui {

/// Keeps a component showing one data node: by refreshing every frame while enabled, or, for an observer, whenever an
/// observed value changes, enabled or not. One that cannot be set up at its start, for want of its node or of what it
/// drives, switches itself off for good and silently; content that leaves either out still loads, and only the content
/// check names it.
class UiPopulator : public ExtendedSerialisationBehaviour {
public:
    template <class T>
    using ElementValue = Ui::ElementValue<T>;
    // One for each kind of node value, under the node value's own name.
    using BooleanValue = ElementValue<bool>;
    using StringValue = ElementValue<std::string>;
    using StringBoolPairValue = ElementValue<UiDataStorageNode::StringBoolPair>;
    using StringFloatPairValue = ElementValue<UiDataStorageNode::StringFloatPair>;
    using StringIntPairValue = ElementValue<UiDataStorageNode::StringIntPair>;
    using FloatValue = ElementValue<float>;
    using IntegerValue = ElementValue<int>;
    using ColourValue = ElementValue<Colour>;
    using LocalisationValue = ElementValue<LocalisationString>;
    using Vector3Value = ElementValue<Vector3>;
    using RectangleValue = ElementValue<Rect>;
    using SpriteValue = ElementValue<Shared<Engine::Sprite>>;
    using SpriteArrayValue = ElementValue<SpriteArray>;
    using TextureValue = ElementValue<Shared<Engine::Texture>>;
    using MaterialValue = ElementValue<Shared<Engine::Material>>;
    using PrefabValue = ElementValue<Shared<GameObject>>;
    using RectTransformValue = ElementValue<Ref<Engine::RectTransform>>;
    using RectTransformChildValue = ElementValue<RectTransformChild>;
    using FontValue = ElementValue<Shared<Engine::Font>>;
    using GlyphraFontValue = FontValue;
    using VideoClipValue = ElementValue<Shared<Engine::VideoClip>>;
    using TransformInsetValue = ElementValue<Shared<RectTransformInset>>;
    using CacheUrlValue = ElementValue<Shared<Cache::CacheUrl>>;
    template <class Enumeration>
    using EnumerationValue = ElementValue<Enumeration>;

    virtual Shared<UiDataStorageNode> Node() const = 0;
    /// Binds the populator of a new list entry, before it starts. Throws `InvalidCastError` for a node of another kind.
    virtual void Register(const Shared<UiDataStorageNode>& node) = 0;
    /// Writes every value, changed or not.
    virtual void Refresh() = 0;
    bool WasSetup() const { return wasSetup; }
    /// For a node value's change event: refreshes, whatever the two values.
    template <class T>
    void OnDataValueChanged(const T&, const T&) {
        OnDataValueChanged();
    }
    virtual void OnDataValueChanged();

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    UpdateState OnUpdate() override;

protected:
    using ExtendedSerialisationBehaviour::RegisterForUpdate;
    using ExtendedSerialisationBehaviour::UnregisterForUpdate;

    /// False, with nothing built, when something is missing. Handlers need no undoing: they end with the populator.
    virtual bool Setup() = 0;
    virtual void Shutdown() {}
    /// Before each frame's refresh, while an animate node moves the node.
    virtual void OnAnimate() {}
    virtual bool UseObservers() const { return false; }
    virtual void RegisterObservers() {}
    /// Before `Shutdown`, in an observer that was set up.
    virtual void UnregisterObservers() {}
    virtual void RegisterForUpdate() { RegisterForUpdate(UpdateType::Update); }
    virtual void UnregisterForUpdate() { UnregisterForUpdate(UpdateType::Update); }

    /// A kind that profiles its refresh samples with this group; the base takes none.
    Profiling::ProfilerSampleGroup onUpdateProfiler{".OnUpdate()"};

    /// Only changes are heard: not a first write of zero, and an unset only while the value still reads as zero.
    template <class... Values>
    void RegisterForObservation(const ElementValue<Values>&... values) {
        (values.onDataValueChanged().Add(this, &UiPopulator::OnDataValueChanged<Values>), ...);
    }

    /// For `OnAfterLoad`: a reference that content left out means the fitting component of this object. Without one,
    /// the populator cannot be set up.
    template <class T>
    void DefaultToOwn(Ref<T>& component) const {
        if (!component) component = GetComponent<T>();
        if (!component) NoteMissing(typeid(T));
    }
    /// For `OnAfterLoad`, in a kind that works on a component of its own object and has no reference to it.
    template <class T>
    void RequireOwn() const {
        if (!GetComponent<T>()) NoteMissing(typeid(T));
    }
    template <class... Values>
    void UnregisterForObservation(const ElementValue<Values>&... values) {
        (values.onDataValueChanged().Remove(this, &UiPopulator::OnDataValueChanged<Values>), ...);
    }

    void NoteMissing(const std::type_info& component) const;
    /// For `OnAfterLoad`: something that content ought to have given, which the content check names.
    void NoteGap(const std::string& what) const;

    /// Lets content write the populator as just the reference to its node.
    static TypeInfo::Shorthand ShortFor(std::string nodeField);

private:
    /// Element values point into the node that they were built on, whatever is registered later.
    Shared<UiDataStorageNode> setupNode;
    bool wasSetup = false;
    mutable bool lacksOwnPart = false;
};

/// A populator of one kind of node.
template <class TNode, class TBase = UiPopulator>
class UiPopulatorOf : public TBase {
public:
    Shared<UiDataStorageNode> Node() const override { return data; }
    void Register(const Shared<UiDataStorageNode>& node) override { data = node.template Cast<TNode>(); }

protected:
    /// For a kind's `Describe`, as each has its own name for the field.
    template <class Kind>
    static void DescribeNode(Reflect<Kind>& type, const char* nodeField) {
        type.Field(nodeField, &UiPopulatorOf::data).Expected();
        type.Shorthand(TBase::ShortFor(nodeField));
    }

    bool Setup() override {
        if (!data) return false;
        Initialise();
        return true;
    }
    /// Builds the element values and subscribes, once everything is known to be there.
    virtual void Initialise() {}

    Shared<TNode> data;
};

/// A populator that drives one component, by default the one on its own object.
template <class TNode, class TTarget>
class UiComponentPopulator : public UiPopulatorOf<TNode> {
public:
    void OnAfterLoad() override { this->DefaultToOwn(target); }

protected:
    template <class Kind>
    static void DescribeParts(Reflect<Kind>& type, const char* nodeField, const char* targetField) {
        UiComponentPopulator::DescribeNode(type, nodeField);
        type.Field(targetField, &UiComponentPopulator::target);
    }

    bool Setup() override { return target && UiPopulatorOf<TNode>::Setup(); }

    Ref<TTarget> target;
};

}
