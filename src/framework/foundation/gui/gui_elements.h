#pragma once

#include <functional>
#include <vector>

#include "base/handles.h"
#include "framework/foundation/gui/gui_format.h"

/// A small retained layout for debug overlays over the immediate-mode controls: the owner builds a tree of elements
/// once, then in each frame lays it out with `CalculateBounds` and draws it with `Render`. Presses and changed
/// values come back through the elements' callbacks.
namespace Zelvoran::Gui {

using Base::Shared;

class IGuiElement {
public:
    virtual ~IGuiElement() = default;

    virtual bool Enabled() const = 0;
    /// Where the element would go at the positioning's current place; the positioning is not moved.
    virtual Rect CalculateBounds(IGuiPositioning& positioning) = 0;
    virtual GuiPadding Padding() const = 0;
    virtual std::optional<GuiAlignment> Alignment() const = 0;
    /// True when a value changed.
    virtual bool Render(Rect rectangle) = 0;
};

class IGuiElementGroup {
public:
    virtual ~IGuiElementGroup() = default;

    virtual void AddElement(Shared<IGuiElement> element) = 0;
};

class BaseGuiElement : public IGuiElement {
public:
    explicit BaseGuiElement(GuiFormat format) : format(std::move(format)) {}

    bool Enabled() const override { return enabled; }
    GuiPadding Padding() const override { return format.padding; }
    std::optional<GuiAlignment> Alignment() const override { return format.alignment; }
    /// Draws with the controls switched on or off as the element is, and leaves them as they were.
    bool Render(Rect rectangle) final;

    virtual std::optional<GuiStyle> DefaultStyle() const { return std::nullopt; }
    virtual void Dispose() {}
    /// The style's size for the content, plus the padding.
    Rect CalculateBounds(IGuiPositioning& positioning) override;
    virtual bool RenderElement(Rect rectangle) = 0;

    const GuiContent& Label() const { return format.content; }
    /// The format's, else the element's own.
    std::optional<GuiStyle> Style() const { return format.style ? format.style : DefaultStyle(); }

    GuiFormat format;
    bool enabled = true;

protected:
    /// What the controls are handed: an element without any style draws plainly.
    GuiStyle DrawingStyle() const { return Style().value_or(GuiStyle{}); }

    template <class Kind, class... Arguments>
    static Shared<Kind> CreateIn(IGuiElementGroup& group, Arguments&&... arguments) {
        Shared<Kind> element = Base::MakeShared<Kind>(std::forward<Arguments>(arguments)...);
        group.AddElement(element);
        return element;
    }
};

/// Elements in a row or a column; a group with a style draws a box behind them.
class BaseGuiElementGroup : public BaseGuiElement, public IGuiElementGroup {
public:
    explicit BaseGuiElementGroup(GuiFormat format, std::function<void()> onElementsChanged = {})
        : BaseGuiElement(std::move(format)), onElementsChanged(std::move(onElementsChanged)) {}
    explicit BaseGuiElementGroup(std::function<void()> onElementsChanged = {})
        : BaseGuiElementGroup(GuiFormat::Blank(), std::move(onElementsChanged)) {}

    void AddElement(Shared<IGuiElement> element) override;
    /// The element's rectangle at the inner positioning, which it then moves past it.
    virtual Rect UpdatePositioning(IGuiPositioning& positioning, IGuiElement& element) = 0;
    /// Lays out every element and remembers their rectangles and its own for `Render`.
    Rect CalculateBounds(IGuiPositioning& positioning) override;
    /// Draws the elements where the last layout put them; one added since is drawn after the next layout.
    bool RenderElement(Rect rectangle) override;

    int NumElements() const { return static_cast<int>(elements.size()); }
    void Reset();

    std::function<void()> onElementsChanged;
    std::vector<Shared<IGuiElement>> elements;
    std::vector<Rect> elementBounds;
    Rect bounds;
};

/// An element that holds a value, which its owner reads after `Render` answers true.
template <class T>
class BaseGuiElementValue : public BaseGuiElement {
public:
    BaseGuiElementValue(GuiFormat format, T initialValue, std::function<void(T)> onValueChanged = {})
        : BaseGuiElement(std::move(format)),
          internalValue(std::move(initialValue)),
          onValueChanged(std::move(onValueChanged)) {}

    const T& Value() const { return internalValue; }
    /// A different value runs `onValueChanged` before it is stored, and raises `valueHasChanged`.
    void SetValue(T value) {
        if (value == internalValue) return;
        if (onValueChanged) onValueChanged(value);
        internalValue = std::move(value);
        valueHasChanged = true;
    }

    /// Stays raised until the owner lowers it: `Render` answers true in every frame until then.
    bool valueHasChanged = false;
    T internalValue;
    std::function<void(T)> onValueChanged;
};

class GuiElementLabel : public BaseGuiElement {
public:
    using BaseGuiElement::BaseGuiElement;

    template <class... Arguments>
    static Shared<GuiElementLabel> Create(IGuiElementGroup& group, Arguments&&... arguments) {
        return CreateIn<GuiElementLabel>(group, std::forward<Arguments>(arguments)...);
    }

    std::optional<GuiStyle> DefaultStyle() const override { return Engine::ImmediateGui::Skin().label; }
    bool RenderElement(Rect rectangle) override;
};

class GuiElementButton : public BaseGuiElement {
public:
    explicit GuiElementButton(GuiFormat format, std::function<void()> onPressed = {})
        : BaseGuiElement(std::move(format)), onPressed(std::move(onPressed)) {}

    template <class... Arguments>
    static Shared<GuiElementButton> Create(IGuiElementGroup& group, Arguments&&... arguments) {
        return CreateIn<GuiElementButton>(group, std::forward<Arguments>(arguments)...);
    }

    std::optional<GuiStyle> DefaultStyle() const override { return Engine::ImmediateGui::Skin().button; }
    bool RenderElement(Rect rectangle) override;

    std::function<void()> onPressed;
};

class GuiElementToggle : public BaseGuiElementValue<bool> {
public:
    using BaseGuiElementValue::BaseGuiElementValue;

    template <class... Arguments>
    static Shared<GuiElementToggle> Create(IGuiElementGroup& group, Arguments&&... arguments) {
        return CreateIn<GuiElementToggle>(group, std::forward<Arguments>(arguments)...);
    }

    std::optional<GuiStyle> DefaultStyle() const override { return Engine::ImmediateGui::Skin().toggle; }
    bool RenderElement(Rect rectangle) override;
};

/// Empty room of a fixed size.
class GuiElementSpacing : public BaseGuiElement {
public:
    static constexpr float defaultHorizontal = 4;
    static constexpr float defaultVertical = 4;

    explicit GuiElementSpacing(Vector2 spacing);
    GuiElementSpacing(float x, float y) : GuiElementSpacing(Vector2(x, y)) {}

    template <class... Arguments>
    static Shared<GuiElementSpacing> Create(IGuiElementGroup& group, Arguments&&... arguments) {
        return CreateIn<GuiElementSpacing>(group, std::forward<Arguments>(arguments)...);
    }
    static Shared<GuiElementSpacing> CreateDefault(IGuiElementGroup& group) {
        return Create(group, defaultHorizontal, defaultVertical);
    }

    Rect CalculateBounds(IGuiPositioning& positioning) override;
    bool RenderElement(Rect) override { return false; }

    Vector2 spacing;
};

/// Left to right. An element without an alignment takes the rest of the row, so it belongs at the end.
class GuiElementHorizontalGroup : public BaseGuiElementGroup {
public:
    using BaseGuiElementGroup::BaseGuiElementGroup;

    template <class... Arguments>
    static Shared<GuiElementHorizontalGroup> Create(IGuiElementGroup& group, Arguments&&... arguments) {
        return CreateIn<GuiElementHorizontalGroup>(group, std::forward<Arguments>(arguments)...);
    }

    Rect UpdatePositioning(IGuiPositioning& positioning, IGuiElement& element) override;
};

/// Top to bottom, each element as wide as the room left; alignments are not used.
class GuiElementVerticalGroup : public BaseGuiElementGroup {
public:
    static constexpr float indentSpacing = GuiPositioning::indentSpacing;

    using BaseGuiElementGroup::BaseGuiElementGroup;

    template <class... Arguments>
    static Shared<GuiElementVerticalGroup> Create(IGuiElementGroup& group, Arguments&&... arguments) {
        return CreateIn<GuiElementVerticalGroup>(group, std::forward<Arguments>(arguments)...);
    }

    Rect UpdatePositioning(IGuiPositioning& positioning, IGuiElement& element) override;
};

}
